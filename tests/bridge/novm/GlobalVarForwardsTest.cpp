/*
 * Checks that GlobalVar's jni functions end up in the engine's own application, audio and director
 * objects. What they did is read back from static records, the log and a hook on the director's
 * end, so the fixture clears the opened addresses and destroys the director before each test.
 */
#include "support/LogCapture.h"

#include "common/BuildSettings.h"
#include "common/GlobalVar.h"
#include "director/Director.h"
#include "platform/Application.h"
#include "platform/AudioEngine.h"

#include <gtest/gtest.h>

namespace {
// Fills in the launch hooks with the least they need, so that an application object can exist. The
// tests keep it on the stack, so it is gone when they end, which the test without an application
// relies on.
class TestApplication : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};
} // namespace

class GlobalVarForwardsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Application::clearOpenedUrls();
        engine::Director::destroyInstance();
        BuildSettings::reset();
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        BuildSettings::reset();
    }
    test::LogCapture log;
};

TEST_F(GlobalVarForwardsTest, AddressesOpenThroughTheApplicationObject) {
    TestApplication app;
    // The space must come out as it went in, which shows that the address is passed on without
    // being escaped.
    BuildSettings::set(BuildSettings::Key::SocialPageUrl, "http://127.0.0.1:8707/pupi page");
    GlobalVar::jniShowUrl("http://127.0.0.1:8704/more?lang=id");
    GlobalVar::jniShowFB();
    EXPECT_EQ(
        engine::Application::openedUrls(),
        (std::vector<std::string>{"http://127.0.0.1:8704/more?lang=id", "http://127.0.0.1:8707/pupi page"}));
}

TEST_F(GlobalVarForwardsTest, WithoutAnApplicationObjectAnAddressIsDroppedAndTheVersionIsEmpty) {
    ASSERT_EQ(engine::Application::getInstance(), nullptr);
    GlobalVar::jniShowUrl("http://127.0.0.1:8704/more");
    EXPECT_TRUE(engine::Application::openedUrls().empty());
    EXPECT_TRUE(log.contains("GlobalVar", "http://127.0.0.1:8704/more"));
    EXPECT_EQ(GlobalVar::jniGetVersion(), "");
}

TEST_F(GlobalVarForwardsTest, TheVersionIsTheApplicationsOwn) {
    TestApplication app;
    engine::Application::setVersionText("2.3.1");
    EXPECT_EQ(GlobalVar::jniGetVersion(), "2.3.1");
    // The text is static and outlives app, so it is set back for the tests that follow.
    engine::Application::setVersionText("1.0");
}

TEST_F(GlobalVarForwardsTest, ExitEndsTheAudioEngineBeforeTheEngine) {
    auto* audio = engine::AudioEngine::getInstance();
    // Puts an event into the audio engine's list, so that the empty list seen in the hook is a
    // real change.
    audio->stopAllEffects();
    ASSERT_FALSE(audio->events().empty());
    bool audioEndedFirst = false;
    // The hook asks getInstance() again because audio may point to a destroyed object by the time
    // it runs.
    engine::Director::getInstance()->setEndHook(
        [&] { audioEndedFirst = engine::AudioEngine::getInstance()->events().empty(); });
    GlobalVar::jniExitApp();
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    EXPECT_TRUE(audioEndedFirst);
}
