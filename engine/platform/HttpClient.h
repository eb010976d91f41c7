#pragma once

#include <functional>
#include <string>

namespace engine {

// Limits of every transfer. A service that accepts and never answers ends in the error path once a
// time-out runs out; a body past maxBytes is refused.
struct TransferLimits {
    long connectTimeoutMs = 3000;
    long totalTimeoutMs = 8000;
    size_t maxBytes = 8u << 20;
};

struct TransferResult {
    bool ok = false;
    long status = 0;   // the HTTP status, 0 when none came
    std::string error; // why it failed, empty on success
};

struct HttpResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

// HTTP GET on worker threads (libcurl); the response handler runs on the main thread. A status of 400 or
// more counts as a failure.
class HttpClient {
  public:
    using ResponseHandler = std::function<void(const HttpResponse&)>;

    static HttpClient* getInstance();

    // The handler may be empty: the request is sent and its answer ignored.
    void get(const std::string& url, ResponseHandler handler = nullptr);

    static void setLimits(const TransferLimits& limits);
    static TransferLimits limits();

    // One blocking transfer on the calling thread: `sink` takes the body in pieces (false aborts),
    // `cancelled` is polled while it runs. Also used by the downloader.
    static TransferResult transfer(const std::string& url, const TransferLimits& limits,
                                   const std::function<bool(const char* data, size_t size)>& sink,
                                   const std::function<bool()>& cancelled);
};

} // namespace engine
