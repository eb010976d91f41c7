// What the engine records for the tests and the host's log must not grow for as long as the app runs.
#include "platform/AudioEngine.h"
#include "platform/JniHelper.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LongRunRecordsTest, TheAudioRecordKeepsItsLatestCommandsOnly) {
    test::Harness h;
    auto* audio = AudioEngine::getInstance();
    for (size_t i = 0; i < 5 * AudioEngine::RECORDED_EVENTS; ++i)
        audio->stopAllEffects();
    audio->pauseAllEffects();
    const auto& events = audio->events();
    EXPECT_GE(events.size(), AudioEngine::RECORDED_EVENTS);
    EXPECT_LE(events.size(), 2 * AudioEngine::RECORDED_EVENTS);
    EXPECT_EQ(events.back().op, "pauseAllEffects");
}

TEST(LongRunRecordsTest, TheJavaCallRecordKeepsItsLatestLookupsOnly) {
    test::Harness h;
    JniHelper::clearRecords();
    for (size_t i = 0; i < 3 * JniHelper::KEPT_RECORDS; ++i)
        JniHelper::callStaticVoidMethod("com/lumostudio/Missing", "early");
    JniHelper::callStaticVoidMethod("com/lumostudio/Missing", "latest");
    const auto records = JniHelper::records();
    EXPECT_GE(records.size(), JniHelper::KEPT_RECORDS);
    EXPECT_LE(records.size(), 2 * JniHelper::KEPT_RECORDS);
    EXPECT_EQ(records.back().methodName, "latest");
    JniHelper::clearRecords();
}
