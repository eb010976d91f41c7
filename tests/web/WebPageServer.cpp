/*
 * Serves registered routes over loopback HTTP from a background thread and records the requests
 * that reach its handler. Test code changes the route table while httplib's threads read it, so
 * one mutex guards both the routes and the request log. Construction binds the port, starts the
 * listening thread and waits for it; destruction releases any unanswered requests before joining
 * that thread.
 */
#include "web/WebPageServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace webtest {

WebPageServer::WebPageServer() : _server(std::make_unique<httplib::Server>()) {
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // The query is rebuilt from httplib's parsed parameters, which are decoded and sorted by
        // key: a request for /a?y=2&x=1 is recorded as /a?x=1&y=2.
        std::string query;
        for (const auto& [key, value] : request.params)
            query += (query.empty() ? "?" : "&") + key + "=" + value;
        Route route{Route::Kind::Page, ""};
        bool known = false;
        {
            // The route is copied out so the lock ends before the reply starts; a waiting Never
            // request would otherwise block page(), count() and every other request.
            std::lock_guard lock(_mutex);
            _requests.push_back(request.path + query);
            if (auto it = _routes.find(request.path); it != _routes.end()) {
                route = it->second;
                known = true;
            }
        }
        if (!known) {
            response.status = 404;
            response.set_content("<html><body>not here</body></html>", "text/html");
        } else if (route.kind == Route::Kind::Page) {
            response.set_content(route.text, "text/html; charset=utf-8");
        } else if (route.kind == Route::Kind::Redirect) {
            response.set_redirect(route.text);
        } else {
            while (!_stopping.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            response.status = 500;
        }
    });
    // One request a connection, and little patience with a connection that brings none (the browser engine
    // connects ahead when a link is pressed): either would hold up stop() for seconds.
    _server->set_keep_alive_max_count(1);
    _server->set_keep_alive_timeout(1);
    // Bound before the thread starts, so _port is already set when the constructor returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    for (int i = 0; i < 500 && !_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

WebPageServer::~WebPageServer() {
    // Must come before the join: the listening thread waits for its handlers to end, and a Never
    // handler loops until this flag is set.
    _stopping = true;
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

std::string WebPageServer::base() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

void WebPageServer::page(const std::string& path, std::string html) {
    std::lock_guard lock(_mutex);
    _routes[path] = {Route::Kind::Page, std::move(html)};
}

void WebPageServer::redirect(const std::string& path, std::string location) {
    std::lock_guard lock(_mutex);
    _routes[path] = {Route::Kind::Redirect, std::move(location)};
}

void WebPageServer::neverAnswer(const std::string& path) {
    std::lock_guard lock(_mutex);
    _routes[path] = {Route::Kind::Never, ""};
}

std::vector<std::string> WebPageServer::requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

int WebPageServer::count(const std::string& pathAndQuery) const {
    std::lock_guard lock(_mutex);
    // Matches the whole recorded string, so "/a" does not count a request for "/a?x=1".
    return static_cast<int>(std::count(_requests.begin(), _requests.end(), pathAndQuery));
}

std::string nowhere() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 lets the system pick a free one, which getsockname reads back; listen() is never
    // called, so connections there are refused.
    bind(s, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

} // namespace webtest
