/*
 * Runs a real HTTP server on the loopback interface that answers with prepared bodies or
 * misbehaves on request. A test registers paths with serve() or fail(), points the client at
 * base() and then counts what arrived. One catch-all handler on the library's worker threads logs
 * the request, copies its route and acts out the fault. The mutex guards routes and log, and the
 * stopping flag ends the deliberate waits when the server is destroyed.
 */
#include "support/TestHttpServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>

namespace test {
namespace {
// The packaged server listens with a queue of 5: of many connections at once some are dropped and tried
// again a second later, which a test with short time-outs takes for a dead service. Listening again on the
// bound socket widens its queue.
void widenListenQueue(int port) {
    std::error_code error;
    // The library does not hand out its socket, so it is looked up among the process's open
    // descriptors. If the directory cannot be read, the loop is skipped and the queue stays as it
    // was.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = 0;
        std::string name = entry.path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int accepting = 0;
        socklen_t flagLength = sizeof accepting;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET || ntohs(address.sin_port) != port)
            continue;
        // Accepted connections share the server's local port, so the port alone is not enough;
        // only a socket that is already listening gets the longer queue.
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &flagLength) == 0 && accepting)
            listen(fd, 128);
    }
}

// The library ignores SIGPIPE for the whole process. A handler installed before it (a Java VM's, which
// ignores the signal too) is put back at once: the VM owns it and complains when it changes.
std::unique_ptr<httplib::Server> makeServer() {
    struct sigaction before {};
    sigaction(SIGPIPE, nullptr, &before);
    auto server = std::make_unique<httplib::Server>();
    // The flag is tested first because a handler installed with SA_SIGINFO is stored in
    // sa_sigaction, not sa_handler. If the signal had its default action or was ignored, the
    // library's setting stays, so a client hanging up during a write does not end the process.
    bool installed =
        (before.sa_flags & SA_SIGINFO) != 0 || (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN);
    if (installed) sigaction(SIGPIPE, &before, nullptr);
    return server;
}

// Waits in naps of 5 ms so that destruction is noticed quickly. Returns true when the whole time
// passed and false once the server is stopping, which the body providers use to break off.
bool waitWhileRunning(const std::atomic<bool>& stopping, std::chrono::milliseconds total) {
    auto end = std::chrono::steady_clock::now() + total;
    while (!stopping.load() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !stopping.load();
}
} // namespace

TestHttpServer::TestHttpServer() : _server(makeServer()) {
    // A stalled reply occupies its worker for as long as it lasts, so there are enough of them for
    // other requests to be answered meanwhile.
    _server->new_task_queue = [] { return new httplib::ThreadPool(32); };
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::string query;
        // The query is rebuilt from the decoded parameters, which the library keeps sorted by key:
        // /search?q=a%20b&n=2 is logged as "/search?n=2&q=a b". Expected strings for count() need
        // that form.
        for (const auto& [key, value] : request.params)
            query += (query.empty() ? "?" : "&") + key + "=" + value;
        Route route;
        bool known = false;
        {
            // Held only for the log entry and the copy of the route. Keeping it through the reply
            // would make a slow fault block other requests and the test's own calls. Routes match
            // on the path without the query.
            std::lock_guard lock(_mutex);
            _requests.push_back(request.path + query);
            auto it = _routes.find(request.path);
            if (it != _routes.end()) {
                route = it->second;
                known = true;
            }
        }
        if (!known) route.fault = Fault::NotFound;
        // Comes before the switch, so the delay applies to faults and unknown paths too.
        if (_latency.count() > 0) waitWhileRunning(_stopping, _latency);
        switch (route.fault) {
        case Fault::None:
            response.set_content(route.body, route.contentType);
            break;
        case Fault::NotFound:
            response.status = 404;
            response.set_content("not here", "text/plain");
            break;
        case Fault::ServerError:
            response.status = 500;
            response.set_content("broken", "text/plain");
            break;
        case Fault::EmptyBody:
            response.set_content("", "application/json");
            break;
        case Fault::NotModified:
            response.status = 304;
            break;
        case Fault::NoContent:
            response.status = 204;
            break;
        case Fault::TruncatedBody:
            response.set_content_provider(1000, "application/json",
                                          [](size_t offset, size_t, httplib::DataSink& sink) {
                                              // The first call sends 26 bytes; the second arrives
                                              // with offset 26 and breaks off, far short of the
                                              // 1000 the header promised.
                                              if (offset > 0) return false;
                                              sink.write("{\"items\": [{\"title\": \"cut", 26);
                                              return true;
                                          });
            break;
        case Fault::EndlessBody:
            response.set_chunked_content_provider(
                "application/json", [this](size_t, httplib::DataSink& sink) {
                    // Ten bytes about every 20 ms, with no end of its own: the client sees steady
                    // progress, and only its hanging up or the server's stopping ends the reply.
                    if (!waitWhileRunning(_stopping, std::chrono::milliseconds(20))) return false;
                    return sink.write("          ", 10);
                });
            break;
        case Fault::SlowBody:
            response.set_chunked_content_provider(
                "application/octet-stream", [this](size_t offset, httplib::DataSink& sink) {
                    // Sixty pieces of 10 bytes, 50 ms apart, make a body that is complete after
                    // about 3 seconds.
                    if (offset >= 600) {
                        sink.done();
                        return true;
                    }
                    if (!waitWhileRunning(_stopping, std::chrono::milliseconds(50))) return false;
                    return sink.write("          ", 10);
                });
            break;
        case Fault::TrickleBody:
            // The announced length would take 25 million writes of 4 bytes, at 20 ms each some
            // 500,000 seconds, so in practice the transfer never completes.
            response.set_content_provider(100000000, "application/octet-stream",
                                          [this](size_t, size_t, httplib::DataSink& sink) {
                                              if (!waitWhileRunning(_stopping, std::chrono::milliseconds(20)))
                                                  return false;
                                              return sink.write("    ", 4);
                                          });
            break;
        case Fault::NeverAnswers:
            // Nothing is sent during the wait, not even a status line. A client that is still
            // there after a minute gets the 500.
            waitWhileRunning(_stopping, std::chrono::seconds(60));
            response.status = 500;
            break;
        case Fault::HugeBody:
            // Still valid JSON, since whitespace may precede the object; only its size, just over
            // 10 MiB and announced in the header, is unusual.
            response.set_content(std::string(10u << 20, ' ') + "{}", "application/json");
            break;
        case Fault::FloodBody:
            response.set_chunked_content_provider("application/json",
                                                  [](size_t offset, httplib::DataSink& sink) {
                                                      static const std::string block(64u << 10, ' ');
                                                      // Ends after 1024 blocks of 64 KiB. Being chunked,
                                                      // the reply announces no length, so a client has to
                                                      // count bytes as they arrive to notice the size.
                                                      if (offset >= (64u << 20)) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      return sink.write(block.data(), block.size());
                                                  });
            break;
        }
    });
    // Binding happens before the thread starts, so the port is known and the queue widened before
    // any request is accepted. The system picks a free port, which lets several servers run side
    // by side.
    _port = _server->bind_to_any_port("127.0.0.1");
    widenListenQueue(_port);
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Gives the thread about one second to start serving (500 naps of 2 ms), then returns either
    // way.
    for (int i = 0; i < 500 && !_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TestHttpServer::~TestHttpServer() {
    // Has to come before the join: the server's thread waits for its workers to finish, and a
    // NeverAnswers reply could otherwise hold it for up to a minute.
    _stopping.store(true);
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

void TestHttpServer::setLatency(std::chrono::milliseconds latency) {
    _latency = latency;
}

std::string TestHttpServer::base() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

void TestHttpServer::serve(const std::string& path, std::string body, std::string contentType) {
    std::lock_guard lock(_mutex);
    // Replaces whatever the path had, including a fault, so a test can let a service fail and then
    // recover. Replies already under way keep their copy of the old route.
    _routes[path] = {std::move(body), std::move(contentType), Fault::None};
}

void TestHttpServer::fail(const std::string& path, Fault fault) {
    std::lock_guard lock(_mutex);
    _routes[path] = {"", "text/plain", fault};
}

std::vector<std::string> TestHttpServer::requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

int TestHttpServer::count(const std::string& pathAndQuery) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const auto& r : _requests)
        n += r == pathAndQuery;
    return n;
}

// Compares plain text from the start: "/a" counts "/a?x=1" but also "/ab", and an empty prefix
// counts every request.
int TestHttpServer::countPrefix(const std::string& prefix) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const auto& r : _requests)
        n += r.rfind(prefix, 0) == 0;
    return n;
}

void TestHttpServer::clearRequests() {
    std::lock_guard lock(_mutex);
    _requests.clear();
}

std::string tinyPng() {
    // 4 x 4, opaque red.
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x02, 0x00, 0x00, 0x00, 0x26,
        0x93, 0x09, 0x29, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8,
        0xCF, 0xC0, 0x00, 0x47, 0x0C, 0xC4, 0x71, 0x00, 0xAE, 0x93, 0x0F, 0xF1, 0xD0, 0x5F, 0x23,
        0x9E, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The size is passed because the data contains zero bytes, at which a plain C string would
    // end. badPictures() overwrites bytes 41 to 46 and cuts 20 off the end, so replacing this
    // picture means checking those positions.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

} // namespace test
