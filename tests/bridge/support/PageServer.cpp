#include "PageServer.h"

#include <httplib.h>

#include <chrono>
#include <csignal>

namespace bridgetest {

PageServer::PageServer(std::map<std::string, std::string> pages) {
    // The server sets SIGPIPE to be ignored for the whole process; the Java VM owns that handler and
    // complains when it changes, so it is put back.
    struct sigaction vmHandler {};
    sigaction(SIGPIPE, nullptr, &vmHandler);
    _server = std::make_unique<httplib::Server>();
    sigaction(SIGPIPE, &vmHandler, nullptr);
    for (auto& [path, body] : pages)
        _server->Get(path, [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "text/plain; charset=utf-8");
        });
    // One request a connection: a kept-alive connection would hold up stop() for seconds.
    _server->set_keep_alive_max_count(1);
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    for (int i = 0; i < 500 && !_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

PageServer::~PageServer() {
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

std::string PageServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

} // namespace bridgetest
