#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

struct LogRecord {
    double time; // app time in seconds
    LogPriority priority;
    std::string tag;
    std::string message;
};

// The platform log. Every line goes to all sinks; with no sink installed it goes to standard error.
namespace log {
using Sink = std::function<void(const LogRecord&)>;

void write(LogPriority priority, const std::string& tag, const std::string& message);
void printf(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Returns an id for removeSink. Sinks are called on the thread that logs.
int addSink(Sink sink);
void removeSink(int id);
// Standard error output of lines at or above this priority (default Info); tests raise it to keep output
// quiet.
void setStderrLevel(LogPriority level);
} // namespace log

// Engine-internal shorthands under the tag "engine".
void logWarn(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine

namespace engine {
// A picture, sound, font, pack or file that the code names and the assets lack. One line under the tag
// "asset" at warning priority; the test harness fails a test that produces one.
void logMissingAsset(const char* kind, const std::string& name);
} // namespace engine
