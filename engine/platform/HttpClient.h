#pragma once

#include "platform/TransferThread.h"

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

// HTTP GET on the transfer thread (libcurl); the response handler runs on the main thread. Only a 2xx answer
// with a body succeeds (an empty 200 is an empty body): a 304, a 204 or 205, and a status of 400 or more
// count as failures. Each request writes an `http` event when it starts and one when its handler runs.
class HttpClient {
  public:
    using ResponseHandler = std::function<void(const HttpResponse&)>;

    static HttpClient* getInstance();

    // The handler may be empty: the request is sent and its answer ignored.
    void get(const std::string& url, ResponseHandler handler = nullptr);

    // The limits of every transfer started afterwards, file downloads included.
    static void setLimits(const TransferLimits& limits);
    static TransferLimits limits();
};

} // namespace engine
