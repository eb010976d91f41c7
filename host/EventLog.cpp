/*
 * Writes engine events, log lines and Java calls to one stream, each as a JSON object on its own
 * line. attach hooks up the three sources, whose callbacks turn what they get into a Record.
 * Engine events first pass through translate, which renames or drops audio records; then every
 * record goes through write, which formats it with toJson and puts it out under a lock. The
 * callbacks hold a pointer to this object, so it must stay at its address until the destructor
 * unhooks them.
 */
#include "EventLog.h"

#include "base/Log.h"
#include "base/Utf8.h"
#include "platform/JniHelper.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <map>

using engine::events::Fields;
using engine::events::Record;
using engine::events::Value;

namespace {
// How one audio operation is logged: the event name to write, and which fields to carry over.
struct AudioMapping {
    const char* event;
    bool name, id, loop;
};

const std::map<std::string, AudioMapping>& audioMappings() {
    // Keyed by the record's "op" text. An operation without a row here is left out of the log.
    // Both preload operations share one event name, so the log does not tell them apart.
    static const std::map<std::string, AudioMapping> table = {
        {"playEffect", {"effect", true, true, true}},
        {"stopEffect", {"effect-stop", false, true, false}},
        {"stopAllEffects", {"effects-stop-all", false, false, false}},
        {"pauseAllEffects", {"effects-pause-all", false, false, false}},
        {"resumeAllEffects", {"effects-resume-all", false, false, false}},
        {"playMusic", {"music", true, false, true}},
        {"stopMusic", {"music-stop", false, false, false}},
        {"pauseMusic", {"music-pause", false, false, false}},
        {"resumeMusic", {"music-resume", false, false, false}},
        {"preload", {"preload", true, false, false}},
        {"preloadMusic", {"preload", true, false, false}},
        {"unload", {"unload", true, false, false}},
    };
    return table;
}
} // namespace

EventLog::EventLog(std::FILE* out) : _out(out) {}

EventLog::~EventLog() {
    // Without attach there is nothing to undo, and clearing the observer could remove one that
    // somebody else set.
    if (!_attached) return;
    engine::events::unsubscribe(_subscription);
    engine::log::removeSink(_sink);
    engine::JniHelper::setObserver(nullptr);
}

void EventLog::attach() {
    // A second call must not subscribe again, or every event would be written twice.
    if (_attached) return;
    _attached = true;
    _subscription = engine::events::subscribe([this](const Record& record) {
        if (auto translated = translate(record)) write(*translated);
    });
    _sink = engine::log::addSink([this](const engine::LogRecord& line) {
        write(Record{line.time, "log", {{"tag", line.tag}, {"text", line.message}}});
    });
    engine::JniHelper::setObserver([this](const engine::JniCallRecord& call) {
        Record record{call.time,
                      "java",
                      {{"class", call.className},
                       {"method", call.methodName},
                       {"sig", call.signature},
                       {"found", call.found}}};
        // What was passed ("arg0", "arg1", ...) and what came back, for calls made with arguments or a
        // result.
        for (size_t i = 0; i < call.args.size(); ++i)
            record.fields.push_back({"arg" + std::to_string(i), call.args[i]});
        // Only calls flagged as having a result get the field, so a call without one differs from
        // a call that returned an empty value.
        if (call.hasResult) record.fields.push_back({"result", call.result});
        // A Java exception cleared after a call comes as a second record of the same call.
        if (!call.exception.empty()) record.fields.push_back({"exception", call.exception});
        write(record);
    });
}

// Records other than audio pass unchanged. An audio record with op "playEffect", file "a.mp3", id
// 3 and loop false becomes "effect" with name "a.mp3", id 3 and loop false. A missing or unknown
// op gives nullopt, and attach then writes nothing.
std::optional<Record> EventLog::translate(const Record& record) {
    if (record.name != "audio") return record;
    const Value* op = record.find("op");
    auto mapping = op ? audioMappings().find(op->text()) : audioMappings().end();
    if (mapping == audioMappings().end()) return std::nullopt;
    const AudioMapping& m = mapping->second;
    Record out{record.time, m.event, {}};
    auto copy = [&](const char* from, const char* to) {
        // A field absent from the source record is left out rather than written empty.
        if (const Value* v = record.find(from)) out.fields.push_back({to, *v});
    };
    if (m.name) copy("file", "name");
    if (m.id) copy("id", "id");
    if (m.loop) copy("loop", "loop");
    return out;
}

std::string EventLog::toJson(const Record& record) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
    json.StartObject();
    json.Key("t");
    // Microseconds are plenty and keep 1/60 s steps readable.
    json.Double(std::round(record.time * 1e6) / 1e6);
    json.Key("ev");
    // Texts come from anywhere (services, pages, files): made valid UTF-8 so that every line decodes.
    std::string name = engine::utf8::valid(record.name);
    json.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
    for (const auto& field : record.fields) {
        // These two keys are taken by the time and the event name above; a field of the same name
        // would make a duplicate key in the object.
        if (field.key == "t" || field.key == "ev") continue;
        std::string key = engine::utf8::valid(field.key);
        json.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        switch (field.value.kind()) {
        case Value::Kind::Text: {
            std::string text = engine::utf8::valid(field.value.text());
            json.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
            break;
        }
        case Value::Kind::Number: {
            double n = field.value.number();
            // JSON has no NaN or infinity, and the writer refuses them by default, which would
            // leave a key without a value. Whole numbers are written without a fraction, 3.0 as 3,
            // while 0.5 stays a double. The bound 9e15 lies just under 2^53, up to which a double
            // holds every integer exactly, and keeps the cast within int64_t.
            if (!std::isfinite(n))
                json.Null();
            else if (n == std::floor(n) && std::abs(n) < 9e15)
                json.Int64(static_cast<int64_t>(n));
            else
                json.Double(n);
            break;
        }
        case Value::Kind::Flag:
            json.Bool(field.value.flag());
            break;
        }
    }
    json.EndObject();
    return buffer.GetString();
}

void EventLog::write(const Record& record) {
    // Formatted before the lock is taken, so that threads wait only for the output. The JSON
    // writer escapes line breaks inside texts, so the newline added here is the only one in the
    // line.
    std::string line = toJson(record) + "\n";
    std::lock_guard lock(_mutex);
    std::fputs(line.c_str(), _out);
    // Flushed each time, so that lines already written are not lost in the stdio buffer if the
    // process crashes.
    std::fflush(_out);
}
