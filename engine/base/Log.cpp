/*
 * Formats log lines, stamps them with app time and hands them to standard error and the installed
 * sinks. The printf-style functions build their text with vformat() and all end in log::write(),
 * which does the output under one mutex, so lines from several threads do not interleave.
 */
#include "base/Log.h"

#include "base/Clock.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {
// Guards the sinks, the next id and the standard error level below.
std::mutex sinkMutex;
std::map<int, log::Sink> sinks;
int nextSinkId = 1;
LogPriority stderrLevel = LogPriority::Info;

const char* priorityLetter(LogPriority p) {
    switch (p) {
    case LogPriority::Verbose:
        return "V";
    case LogPriority::Debug:
        return "D";
    case LogPriority::Info:
        return "I";
    case LogPriority::Warn:
        return "W";
    case LogPriority::Error:
        return "E";
    }
    // Reached by a value cast from outside the enumeration.
    return "?";
}

std::string vformat(const char* format, va_list args) {
    va_list copy;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // second call.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Covers both an empty result and a formatting error, which is negative.
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    // The extra byte is for the terminator: "abc" has size 3 and needs room for 4.
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}
} // namespace

void log::write(LogPriority priority, const std::string& tag, const std::string& message) {
    LogRecord record{AppClock::now(), priority, tag, message};
    std::lock_guard lock(sinkMutex);
    // Depends on the level alone, not on whether sinks are installed; the sinks below get lines of
    // every priority.
    if (priority >= stderrLevel)
        std::fprintf(stderr, "%9.3f %s/%s: %s\n", record.time, priorityLetter(priority), tag.c_str(),
                     message.c_str());
    // Sinks run with the mutex held, so a sink must not log, add or remove sinks itself.
    for (auto& [id, sink] : sinks)
        sink(record);
}

void log::printf(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = vformat(format, args);
    va_end(args);
    // A null tag becomes an empty one, since a std::string cannot be built from null.
    write(priority, tag ? tag : "", message);
}

int log::addSink(Sink sink) {
    std::lock_guard lock(sinkMutex);
    int id = nextSinkId++;
    sinks.emplace(id, std::move(sink));
    return id;
}

void log::removeSink(int id) {
    std::lock_guard lock(sinkMutex);
    sinks.erase(id);
}

void log::setStderrLevel(LogPriority level) {
    std::lock_guard lock(sinkMutex);
    stderrLevel = level;
}

void logWarn(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = vformat(format, args);
    va_end(args);
    log::write(LogPriority::Warn, "engine", message);
}

void logInfo(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = vformat(format, args);
    va_end(args);
    log::write(LogPriority::Info, "engine", message);
}

} // namespace engine

namespace engine {
void logMissingAsset(const char* kind, const std::string& name) {
    log::write(LogPriority::Warn, "asset", std::string("missing ") + kind + ": " + name);
}
} // namespace engine
