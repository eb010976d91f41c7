#include "platform/ApplicationOpener.h"

#include "base/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/WebAddress.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>

extern char** environ;

namespace engine {
namespace {
// How often the collector looks for exits while an opener runs: a child is waited for by its own id only
// (a wait for any child would take the exits that std::system and others wait for themselves).
constexpr auto LOOK_EVERY = std::chrono::milliseconds(50);
} // namespace

ApplicationOpener& ApplicationOpener::instance() {
    static ApplicationOpener opener;
    return opener;
}

ApplicationOpener::~ApplicationOpener() {
    shutdown();
}

void ApplicationOpener::setProgram(std::string program) {
    _program = std::move(program);
}

pid_t ApplicationOpener::start(const std::string& url) {
    if (_program.empty()) return 0;
    std::string program = _program, argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The opener starts as from a desktop: no signal blocked or ignored because the app had it so.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        logWarn("could not start %s for %s: %s", program.c_str(), printableAddress(url).c_str(),
                std::strerror(error));
        return 0;
    }
    std::lock_guard lock(_mutex);
    _running.push_back({pid, program, url});
    _stopping = false;
    if (!_collector.joinable()) _collector = std::thread([this] { collect(); });
    _changed.notify_all();
    return pid;
}

void ApplicationOpener::collect() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        for (size_t i = 0; i < _running.size();) {
            int status = 0;
            pid_t done = waitpid(_running[i].pid, &status, WNOHANG);
            if (done == 0 || (done < 0 && errno == EINTR)) {
                ++i;
                continue;
            }
            // Collected, or no longer a child of ours (done < 0): either way nothing is left to wait for.
            if (done > 0) reportExit(_running[i], status);
            _running.erase(_running.begin() + static_cast<long>(i));
            _changed.notify_all();
        }
        if (_running.empty())
            _changed.wait(lock, [this] { return _stopping || !_running.empty(); });
        else
            _changed.wait_for(lock, LOOK_EVERY, [this] { return _stopping; });
    }
}

void ApplicationOpener::reportExit(const Started& opener, int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::string how = WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status))
                                        : "ended by signal " + std::to_string(WTERMSIG(status));
    std::string line = opener.program + " " + how + " for " + printableAddress(opener.url);
    // The log's readers live on the main thread.
    MainThreadQueue::instance().post([line] { log::write(LogPriority::Warn, "engine", line); });
}

size_t ApplicationOpener::running() const {
    std::lock_guard lock(_mutex);
    return _running.size();
}

bool ApplicationOpener::waitUntilCollected(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, limit, [this] { return _running.empty(); });
}

void ApplicationOpener::shutdown() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _changed.notify_all();
    }
    if (_collector.joinable()) _collector.join();
}

} // namespace engine
