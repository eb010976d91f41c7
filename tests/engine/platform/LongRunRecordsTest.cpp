// What the engine records for the tests and the host's log must not grow for as long as the app runs.
#include "engine/StartedEngine.h"
#include "platform/Application.h"
#include "platform/AudioEngine.h"
#include "platform/JniHelper.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {
// Fills in the three lifecycle hooks with trivial bodies, so that openURL can be called on an
// object without launching an app.
class RecordingApp : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Between the kept count and twice that: trimmed now and then, never down to nothing.
void expectKeptSize(size_t size, size_t kept) {
    EXPECT_GE(size, kept);
    EXPECT_LE(size, 2 * kept);
}
} // namespace

TEST(LongRunRecordsTest, TheAudioRecordKeepsItsLatestCommandsOnly) {
    test::StartedEngine started;
    auto* audio = AudioEngine::getInstance();
    // Five times the kept count is well above the upper limit of twice that count, so a record
    // that is never trimmed fails.
    for (size_t i = 0; i < 5 * AudioEngine::RECORDED_EVENTS; ++i)
        audio->stopAllEffects();
    // A different command comes last, so the newest entry can be told from the repeated ones.
    audio->pauseAllEffects();
    const auto& events = audio->events();
    expectKeptSize(events.size(), AudioEngine::RECORDED_EVENTS);
    EXPECT_EQ(events.back().op, "pauseAllEffects");
}

TEST(LongRunRecordsTest, TheJavaCallRecordKeepsItsLatestLookupsOnly) {
    test::StartedEngine started;
    // The record is static and may hold calls from engine start or from earlier tests, so it is
    // emptied before counting.
    JniHelper::clearRecords();
    for (size_t i = 0; i < 3 * JniHelper::KEPT_RECORDS; ++i)
        JniHelper::callStaticVoidMethod("com/lumostudio/Missing", "early");
    JniHelper::callStaticVoidMethod("com/lumostudio/Missing", "latest");
    const auto records = JniHelper::records();
    expectKeptSize(records.size(), JniHelper::KEPT_RECORDS);
    EXPECT_EQ(records.back().methodName, "latest");
    JniHelper::clearRecords();
}

// A page that keeps failing shows a box each time; a run that keeps opening links records each address.
TEST(LongRunRecordsTest, TheMessageBoxAndOpenedAddressRecordsKeepTheirLatestEntriesOnly) {
    test::StartedEngine started;
    RecordingApp app;
    // Hides each record's own functions behind the same five callables, so one loop can put both
    // through the same steps.
    struct Record {
        const char* name;
        size_t kept;
        std::function<void()> clear;
        std::function<void(const std::string&)> add;
        std::function<size_t()> size;
        std::function<std::string()> newest;
    };
    const Record records[] = {
        {"message boxes", MessageBox::KEPT_BOXES, &MessageBox::clearShown,
         [](const std::string& title) { MessageBox::show("Connection Failed", title); },
         [] { return MessageBox::shown().size(); }, [] { return MessageBox::shown().back().title; }},
        {"opened addresses", Application::KEPT_URLS, &Application::clearOpenedUrls,
         [&app](const std::string& path) { app.openURL("http://127.0.0.1/" + path); },
         [] { return Application::openedUrls().size(); },
         [] { return Application::openedUrls().back().substr(17); }},
    };
    for (const Record& r : records) {
        SCOPED_TRACE(r.name);
        r.clear();
        for (size_t i = 0; i < 3 * r.kept; ++i)
            r.add("early");
        // With this entry 3 * kept + 1 have been added, and trimming must have dropped early ones
        // but not this one.
        r.add("latest");
        expectKeptSize(r.size(), r.kept);
        EXPECT_EQ(r.newest(), "latest");
        // Leaves nothing behind in the static record for tests that follow in the same process.
        r.clear();
    }
}
