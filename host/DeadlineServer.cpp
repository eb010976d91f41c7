/*
 * Serves one HTTP request per connection under a single time limit. The server turns the limit
 * into a fixed end time and gives the library a stream over the raw socket. Each wait for data or
 * for room to send polls for no longer than what is left, so reading and writing draw on the same
 * budget. The stream's recv and send calls do not block, which leaves poll as its one waiting
 * place.
 */
#include "DeadlineServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
using Clock = std::chrono::steady_clock;

// The connection's socket, read and written until the deadline and no longer.
class DeadlineStream : public httplib::Stream {
  public:
    DeadlineStream(int socket, Clock::time_point deadline) : _socket(socket), _deadline(deadline) {}

    // Buffered bytes count as readable: poll no longer sees them and would wait for new ones.
    bool is_readable() const override { return _begin < _end || wait(POLLIN); }
    bool is_writable() const override { return wait(POLLOUT); }

    // The library reads a request's lines a byte at a time: they come from a buffer.
    ssize_t read(char* ptr, size_t size) override {
        // Refills only when the buffer is empty. If 300 bytes arrive and the caller asks for 1,
        // _begin becomes 1 and the next 299 such reads need no system call. A result of 0 means
        // that the peer closed its side, -1 an error or the deadline.
        if (_begin == _end) {
            if (!wait(POLLIN)) return -1;
            ssize_t n = recv(_socket, _buffer, sizeof _buffer, MSG_DONTWAIT);
            if (n <= 0) return n;
            _begin = 0;
            _end = static_cast<size_t>(n);
        }
        size_t n = std::min(size, _end - _begin);
        std::memcpy(ptr, _buffer + _begin, n);
        _begin += n;
        return static_cast<ssize_t>(n);
    }

    // Never blocks past the deadline, even for a reader that has stopped reading.
    ssize_t write(const char* ptr, size_t size) override {
        while (wait(POLLOUT)) {
            // A socket reported writable can still refuse the bytes, so those errors lead back to
            // the wait. send may take only a part; the count returned says how much. MSG_NOSIGNAL
            // turns a closed peer into an error instead of a SIGPIPE that would end the process.
            ssize_t n = send(_socket, ptr, size, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return n;
        }
        return -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

  private:
    // True also on a hang-up or socket error, which poll reports unasked; the recv or send that
    // follows then returns the outcome. After a signal the time left is worked out anew, so
    // interruptions do not stretch the deadline. Less than a whole millisecond rounds down to 0
    // and counts as over.
    bool wait(short events) const {
        for (;;) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd entry{_socket, events, 0};
            int ready = poll(&entry, 1, static_cast<int>(left));
            if (ready > 0) return true;
            if (ready == 0 || errno != EINTR) return false;
        }
    }

    void address(int (*of)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage storage{};
        socklen_t length = sizeof storage;
        // On failure the caller's ip and port stay as they were.
        if (of(_socket, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return;
        char text[INET6_ADDRSTRLEN] = "";
        if (storage.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(storage);
            inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
            port = ntohs(v4.sin_port);
        } else if (storage.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(storage);
            inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
            port = ntohs(v6.sin6_port);
        }
        ip = text;
    }

    int _socket;
    Clock::time_point _deadline;
    char _buffer[4096];
    size_t _begin = 0, _end = 0;
};
} // namespace

DeadlineServer::DeadlineServer(std::chrono::milliseconds perConnection) : _perConnection(perConnection) {}

bool DeadlineServer::process_and_close_socket(socket_t socket) {
    // The time runs from here, across the whole exchange: of 5000 ms, a request that takes 3000 ms
    // to arrive leaves 2000 ms for handling and answering it.
    DeadlineStream stream(socket, Clock::now() + _perConnection);
    bool closed = false;
    // The true asks the library to close after this answer, so it offers the client no keep-alive.
    bool answered = process_request(stream, true, closed, [](httplib::Request&) {});
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return answered;
}
