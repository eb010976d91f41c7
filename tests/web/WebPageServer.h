#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace webtest {

// HTML pages on 127.0.0.1 at a free port for the browser engine: pages by path, server redirects, and
// paths that never answer. Any other path is a 404. Every request is recorded with its query.
class WebPageServer {
  public:
    WebPageServer();
    ~WebPageServer();
    WebPageServer(const WebPageServer&) = delete;
    WebPageServer& operator=(const WebPageServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string base() const;
    int port() const { return _port; }
    void page(const std::string& path, std::string html);
    void redirect(const std::string& path, std::string location);
    void neverAnswer(const std::string& path);

    // Paths with their queries, in the order they came.
    std::vector<std::string> requests() const;
    int count(const std::string& pathAndQuery) const;

  private:
    struct Route {
        enum class Kind { Page, Redirect, Never } kind;
        std::string text;
    };

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = -1;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::map<std::string, Route> _routes;
    std::vector<std::string> _requests;
};

// "http://127.0.0.1:PORT" at a port where nothing listens.
std::string nowhere();

} // namespace webtest
