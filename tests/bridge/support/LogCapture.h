#pragma once

#include "base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace bridgetest {

// Collects the log lines written while it lives, from any thread.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines of the tag (all tags when empty) at or above the priority.
    std::vector<engine::LogRecord> lines(const std::string& tag = {},
                                         engine::LogPriority atLeast = engine::LogPriority::Verbose) const;
    size_t count(const std::string& tag, engine::LogPriority atLeast) const {
        return lines(tag, atLeast).size();
    }
    bool contains(const std::string& tag, const std::string& fragment) const;
    void clear();

  private:
    mutable std::mutex _mutex;
    std::vector<engine::LogRecord> _lines;
    int _sink = 0;
};

} // namespace bridgetest
