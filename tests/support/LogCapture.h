/*
 * Registers a sink with the engine's log and keeps a copy of each line it receives until
 * destroyed. The sink may run on any thread, so a mutex guards the list, and readers get copies
 * that later lines cannot change.
 */
#pragma once

#include "base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace test {

// Collects the log lines written while it lives, from any thread.
class LogCapture {
  public:
    LogCapture() {
        _sink = engine::log::addSink([this](const engine::LogRecord& line) {
            std::lock_guard lock(_mutex);
            _lines.push_back(line);
        });
    }
    ~LogCapture() { engine::log::removeSink(_sink); }
    // The sink holds this object's address, so a copy would not be registered itself and would
    // remove the original's sink when destroyed.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines of the tag (all tags when empty) at or above the priority.
    std::vector<engine::LogRecord> lines(const std::string& tag = {},
                                         engine::LogPriority atLeast = engine::LogPriority::Verbose) const {
        std::lock_guard lock(_mutex);
        std::vector<engine::LogRecord> out;
        for (const auto& line : _lines)
            if ((tag.empty() || line.tag == tag) && line.priority >= atLeast) out.push_back(line);
        return out;
    }
    // This and contains() leave locking to lines(). Taking the mutex here as well would lock it
    // twice on one thread, which std::mutex does not allow.
    size_t count(const std::string& tag, engine::LogPriority atLeast = engine::LogPriority::Verbose) const {
        return lines(tag, atLeast).size();
    }
    size_t count(engine::LogPriority atLeast) const { return count({}, atLeast); }
    bool contains(const std::string& tag, const std::string& fragment) const {
        for (const auto& line : lines(tag))
            if (line.message.find(fragment) != std::string::npos) return true;
        return false;
    }
    void clear() {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

  private:
    mutable std::mutex _mutex;
    std::vector<engine::LogRecord> _lines;
    int _sink = 0;
};

} // namespace test
