#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace test {

// The outside services on 127.0.0.1 at a free port: fixed bodies by path, and on demand the faults a real
// service shows. Every request is recorded with its path and query. Stops, and releases every held
// connection, when it goes away.
class TestHttpServer {
  public:
    enum class Fault {
        None,
        NotFound,      // 404
        ServerError,   // 500
        EmptyBody,     // 200 with nothing
        NotModified,   // 304, which has no body
        NoContent,     // 204, which has no body
        TruncatedBody, // announces more bytes than it sends, then closes
        EndlessBody,   // keeps sending a little at a time
        SlowBody,      // 600 bytes over 3 s, then the end
        TrickleBody,   // announces 100 MB and sends 200 bytes a second: never stalls, never ends
        NeverAnswers,  // accepts the request and says nothing
        HugeBody,      // 10 MB
        FloodBody,     // 64 MB without a length, as fast as the reader takes it
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // "http://127.0.0.1:PORT" with no slash at the end.
    std::string base() const;
    void serve(const std::string& path, std::string body, std::string contentType = "application/json");
    void fail(const std::string& path, Fault fault);
    // Every answer waits this long before it starts, as a phone's link would; set before any request.
    void setLatency(std::chrono::milliseconds latency);

    // Paths with their queries ("/ad?adspot_id=..."), in the order they came.
    std::vector<std::string> requests() const;
    int count(const std::string& pathAndQuery) const;
    // Requests whose path starts with the prefix.
    int countPrefix(const std::string& prefix) const;
    void clearRequests();

  private:
    struct Route {
        std::string body;
        std::string contentType;
        Fault fault = Fault::None;
    };

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = -1;
    std::atomic<bool> _stopping{false};
    std::chrono::milliseconds _latency{0};
    mutable std::mutex _mutex;
    std::map<std::string, Route> _routes;
    std::vector<std::string> _requests;
};

// A small valid PNG, for pictures the services hand out.
std::string tinyPng();

} // namespace test
