#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Starts the desktop's opener on one address: its own process, the address its one argument, no shell,
// and nobody on the main thread waits for it. An opener may stay for as long as the browser it shows, so
// its exit is collected on a thread of this object's own; none stays a zombie and no frame waits.
class ApplicationOpener {
  public:
    static ApplicationOpener& instance();
    ~ApplicationOpener();
    ApplicationOpener(const ApplicationOpener&) = delete;
    ApplicationOpener& operator=(const ApplicationOpener&) = delete;

    // The program, looked up on PATH ("xdg-open"); empty (the default) starts nothing.
    void setProgram(std::string program);
    const std::string& program() const { return _program; }

    // The opener's process id, or 0 (with a log line) when it could not be started. Main thread.
    pid_t start(const std::string& url);

    // Openers started and not yet collected.
    size_t running() const;
    // Waits until every opener started so far has been collected, at most that long; true when none is left.
    bool waitUntilCollected(std::chrono::milliseconds limit);
    // Stops the collecting thread; openers that still run are the system's once the app ends.
    void shutdown();

  private:
    ApplicationOpener() = default;
    struct Started {
        pid_t pid;
        std::string program, url;
    };
    void collect();
    void reportExit(const Started& opener, int status);

    std::string _program;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Started> _running;
    std::thread _collector;
    bool _stopping = false;
};

} // namespace engine
