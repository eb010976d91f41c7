#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

// A client on a plain socket to 127.0.0.1, for requests that no HTTP client library would send: cut short,
// trickled a byte at a time, announcing bodies it never sends.
class RawConnection {
  public:
    explicit RawConnection(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _connected = connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { close(_socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return _connected; }
    bool send(const std::string& text) {
        return ::send(_socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    // Takes what the server sent within the wait; false once the server has closed the connection.
    bool receive(std::string& answer, int waitMs) {
        pollfd entry{_socket, POLLIN, 0};
        if (poll(&entry, 1, waitMs) <= 0) return true;
        char buffer[4096];
        ssize_t n = recv(_socket, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        answer.append(buffer, static_cast<size_t>(n));
        return true;
    }

  private:
    int _socket;
    bool _connected = false;
};
