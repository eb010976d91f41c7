#pragma once

#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace bridgetest {

// Pages on 127.0.0.1 at a free port, served as UTF-8 text until it goes away.
class PageServer {
  public:
    explicit PageServer(std::map<std::string, std::string> pages);
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    std::string url(const std::string& path) const;

  private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = -1;
};

} // namespace bridgetest
