/*
 * Registers a sink with the engine's log for the object's lifetime and keeps a copy of each line
 * it receives; the sink and the readers share one mutex, so other threads may log while a test
 * reads.
 */
#include "LogCapture.h"

namespace bridgetest {

LogCapture::LogCapture() {
    _sink = engine::log::addSink([this](const engine::LogRecord& line) {
        std::lock_guard lock(_mutex);
        _lines.push_back(line);
    });
}

LogCapture::~LogCapture() {
    engine::log::removeSink(_sink);
}

std::vector<engine::LogRecord> LogCapture::lines(const std::string& tag, engine::LogPriority atLeast) const {
    std::lock_guard lock(_mutex);
    std::vector<engine::LogRecord> out;
    for (const auto& line : _lines)
        if ((tag.empty() || line.tag == tag) && line.priority >= atLeast) out.push_back(line);
    return out;
}

// Takes no lock itself: lines() locks the mutex, which is not recursive.
bool LogCapture::contains(const std::string& tag, const std::string& fragment) const {
    for (const auto& line : lines(tag))
        if (line.message.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

} // namespace bridgetest
