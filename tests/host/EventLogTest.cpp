/*
 * Checks that engine events and log messages come out as JSON, one object a line, with a time, an
 * event name and fields that keep their types. One test attaches a real EventLog to a temporary
 * file and reads the lines back. The others pass hand-made records straight to translate(), which
 * turns an audio command into a sound event or into nothing, and to toJson(), which must give
 * valid UTF-8 even for malformed text.
 */
#include "EventLog.h"

#include "BadUtf8.h"

#include "base/Clock.h"
#include "base/EngineEvents.h"
#include "base/Log.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <string>
#include <vector>

using engine::events::Record;

namespace {
// Does not report errors itself: a line that fails to parse leaves a document that is not an
// object, so callers test IsObject() before reading members.
rapidjson::Document parse(const std::string& line) {
    rapidjson::Document doc;
    doc.Parse(line.c_str());
    return doc;
}

// What the log writes while the test body runs, line by line.
class EventLogCapture {
  public:
    EventLogCapture() : _file(std::tmpfile()), _log(_file) { _log.attach(); }
    // tmpfile() removes its file once it is closed, so nothing stays on disk.
    ~EventLogCapture() { std::fclose(_file); }
    std::vector<std::string> lines() {
        // The same stream was just written to, and C requires a flush or a repositioning before it
        // is read.
        std::fflush(_file);
        std::rewind(_file);
        std::vector<std::string> out;
        char buffer[4096];
        // fgets() returns at most 4095 characters here, so a longer line would come back in
        // pieces.
        while (std::fgets(buffer, sizeof buffer, _file)) {
            std::string line = buffer;
            if (!line.empty() && line.back() == '\n') line.pop_back();
            out.push_back(line);
        }
        return out;
    }

  private:
    // Must be declared before the log, because members are initialised in declaration order and
    // the log is built from this pointer.
    std::FILE* _file;
    EventLog _log;
};
} // namespace

TEST(EventLogTest, EveryLineIsAnObjectWithTimeAndEventAndTypedFields) {
    // Fixes the time at 1.5 so that "t" can be checked exactly; the reset after the block keeps
    // this from reaching other tests.
    engine::AppClock::reset(1.5);
    std::vector<std::string> lines;
    {
        EventLogCapture capture;
        engine::events::emit("scene", {{"name", "SceneMenu"},
                                       {"phase", "running"},
                                       {"transition", "TransitionFade"},
                                       {"duration", 0.5}});
        engine::events::emit("setting", {{"key", "MUSIC"}, {"value", true}});
        engine::events::emit("open-url", {{"url", "http://127.0.0.1:8707/pupiland"}});
        // This takes another route than emit(), yet must arrive as the fourth line. The quotes
        // inside the text test the escaping.
        engine::log::write(engine::LogPriority::Info, "main", "hello \"book\"");
        lines = capture.lines();
    }
    engine::AppClock::reset();
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines) {
        auto doc = parse(line);
        ASSERT_TRUE(doc.IsObject()) << line;
        ASSERT_TRUE(doc["t"].IsNumber());
        EXPECT_DOUBLE_EQ(doc["t"].GetDouble(), 1.5);
        ASSERT_TRUE(doc["ev"].IsString());
    }
    auto scene = parse(lines[0]);
    EXPECT_STREQ(scene["ev"].GetString(), "scene");
    EXPECT_STREQ(scene["name"].GetString(), "SceneMenu");
    EXPECT_STREQ(scene["phase"].GetString(), "running");
    EXPECT_DOUBLE_EQ(scene["duration"].GetDouble(), 0.5);
    auto setting = parse(lines[1]);
    EXPECT_TRUE(setting["value"].IsBool());
    EXPECT_STREQ(parse(lines[2])["url"].GetString(), "http://127.0.0.1:8707/pupiland");
    auto log = parse(lines[3]);
    EXPECT_STREQ(log["ev"].GetString(), "log");
    EXPECT_STREQ(log["tag"].GetString(), "main");
    EXPECT_STREQ(log["text"].GetString(), "hello \"book\"");
}

TEST(EventLogTest, AudioCommandsBecomeTheLogsSoundEvents) {
    struct Case {
        std::string op;
        const char* event; // null: not in the log
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"playEffect", "effect", {"name", "id", "loop"}},
        {"stopEffect", "effect-stop", {"id"}},
        {"stopAllEffects", "effects-stop-all", {}},
        {"pauseAllEffects", "effects-pause-all", {}},
        {"resumeAllEffects", "effects-resume-all", {}},
        {"playMusic", "music", {"name", "loop"}},
        {"stopMusic", "music-stop", {}},
        {"pauseMusic", "music-pause", {}},
        {"resumeMusic", "music-resume", {}},
        {"preload", "preload", {"name"}},
        {"preloadMusic", "preload", {"name"}},
        {"unload", "unload", {"name"}},
        {"setMaxStreams", nullptr, {}},
        {"setBackend", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        // Every command gets the same full set of arguments, so the expected lists also show what
        // is dropped: stopEffect is given file, id and loop but keeps only id. "file" becomes
        // "name" in the log.
        Record audio{2, "audio", {{"op", c.op}, {"file", "sfx/touch.ogg"}, {"id", 7u}, {"loop", false}}};
        auto translated = EventLog::translate(audio);
        if (!c.event) {
            EXPECT_FALSE(translated);
            continue;
        }
        ASSERT_TRUE(translated);
        EXPECT_EQ(translated->name, c.event);
        std::vector<std::string> keys;
        for (const auto& field : translated->fields)
            keys.push_back(field.key);
        // Compares the order of the fields as well as their names.
        EXPECT_EQ(keys, c.fields);
    }
    auto effect = parse(EventLog::toJson(*EventLog::translate(
        Record{2, "audio", {{"op", "playEffect"}, {"file", "sfx/touch.ogg"}, {"id", 7u}, {"loop", true}}})));
    EXPECT_STREQ(effect["name"].GetString(), "sfx/touch.ogg");
    ASSERT_TRUE(effect["id"].IsInt());
    EXPECT_EQ(effect["id"].GetInt(), 7);
    EXPECT_TRUE(effect["loop"].GetBool());
}

class EventLogTextTest : public ::testing::TestWithParam<BadUtf8Case> {};

// Whatever bytes a text holds, its line is one line of valid UTF-8 (the parse checks the encoding).
TEST_P(EventLogTextTest, BadTextStillGivesAValidLine) {
    const BadUtf8Case& c = GetParam();
    // The StrayBytes text ends in a newline, which must be written as an escape, since a raw one
    // would split the record in two. For CutShort, "ab" and two stray bytes become "ab" and two
    // U+FFFD, one per byte.
    std::string line = EventLog::toJson(Record{0, "log", {{"tag", c.received}, {"text", c.received}}});
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseValidateEncodingFlag>(line.c_str());
    ASSERT_TRUE(doc.IsObject()) << line;
    EXPECT_EQ(std::string(doc["text"].GetString()), c.valid);
    EXPECT_EQ(std::string(doc["tag"].GetString()), c.valid);
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Texts, EventLogTextTest, ::testing::ValuesIn(badUtf8Cases()),
                         [](const auto& info) { return std::string(info.param.name); });
