#pragma once

#include "StandInPages.h"
#include <atomic>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// Stand-ins for the outside services, inside the host: two small HTTP servers on free loopback ports (the
// web store on a port of its own, so that links to the others leave its site) answering as the services
// do, with sample content. Started before the app, stopped and joined after it.
class StandInServices {
  public:
    StandInServices();
    ~StandInServices();
    StandInServices(const StandInServices&) = delete;
    StandInServices& operator=(const StandInServices&) = delete;

    // Starts the servers and points every service setting at them but those named in `kept` (the command
    // line's own). False, with a log line, when a server cannot listen; nothing is then changed.
    bool start(const std::set<std::string>& kept);
    void stop();

  private:
    struct Listener {
        std::unique_ptr<httplib::Server> server;
        std::thread thread;
        std::atomic<bool> ended = false;
        int port = 0;
    };
    bool listen(Listener& listener);
    void run(Listener& listener);
    void stopListener(Listener& listener);
    void routeServices();
    void routeWebStore();

    Listener _services, _webStore;
    std::map<std::string, std::string> _pictures; // by unit name, made once at start
    std::string _adIcon;
    StandInPages::Addresses _addresses; // fixed before the servers run
};
