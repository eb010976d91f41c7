#pragma once

#include "base/EngineEvents.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

// The run's event log: one JSON object a line, each with "t" (app seconds) and "ev", written as things
// happen: scenes, sounds, Java calls, opened addresses, settings, message boxes, log lines, the exit. The
// README's "Desktop host" section documents every event and its fields.
class EventLog {
  public:
    // Writes to the stream (not closed here) from attach() until destruction.
    explicit EventLog(std::FILE* out);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Subscribes to the engine's events (message boxes among them), the log and the Java-call records.
    void attach();

    // The record in the log's own words: audio commands become "effect", "music-stop" and the like; engine
    // records with no place in the log give nullopt.
    static std::optional<engine::events::Record> translate(const engine::events::Record& record);
    // One line of JSON, without the newline.
    static std::string toJson(const engine::events::Record& record);

  private:
    void write(const engine::events::Record& record);

    std::FILE* _out;
    std::mutex _mutex; // the log and the Java calls may come from worker threads
    int _subscription = 0;
    int _sink = 0;
    bool _attached = false;
};
