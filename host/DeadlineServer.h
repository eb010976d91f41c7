#pragma once

#include <httplib.h>

#include <chrono>

// A cpp-httplib server that gives each connection one deadline for its whole exchange and answers one
// request on it. The library's own time-outs hold for each read, so a client that sends a byte now and then
// keeps a worker for as long as it likes, and a handful of them hold every worker; here a connection ends
// at its deadline whatever it sends.
class DeadlineServer : public httplib::Server {
  public:
    explicit DeadlineServer(std::chrono::milliseconds perConnection);

  private:
    bool process_and_close_socket(socket_t socket) override;

    std::chrono::milliseconds _perConnection;
};
