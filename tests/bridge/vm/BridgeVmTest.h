#pragma once

#include "JavaStandIns.h"
#include "support/LogCapture.h"

#include "ads/LumoAds.h"
#include "base/Clock.h"
#include "director/Director.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/JniHelper.h"
#include "platform/MainThreadQueue.h"
#include "platform/MessageBox.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

// Every test of this program runs against the one VM of the process, created with all the stand-ins on
// its class path and -Xcheck:jni. A test fails when the VM complained about the library's JNI use.
class BridgeVmTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { javaStarted = bridgetest::JavaStandIns::start(PUPILAND_JAVA_JAR); }

    void SetUp() override {
        ASSERT_TRUE(javaStarted) << "no Java VM with the stand-ins";
        bridgetest::JavaStandIns::reset();
        engine::JniHelper::clearRecords();
        engine::Director::destroyInstance();
        engine::AppClock::reset();
        engine::MainThreadQueue::instance().clear();
        engine::MessageBox::clearShown();
        engine::AudioEngine::end();
        engine::FileUtils::getInstance()->setSearchPaths({PUPILAND_TEST_ASSETS});
        // The facade as the library loads it, but past its first full-screen request.
        LumoAds::_AdServiceID = 0;
        LumoAds::_allowBanner = true;
        LumoAds::_isFirstAd = false;
        LumoAds::_crossInterstitialCounter = 0;
        log.clear();
    }

    void TearDown() override {
        for (const auto& line : log.lines("jvm"))
            ADD_FAILURE() << "the VM complained: " << line.message;
        engine::MainThreadQueue::instance().clear();
        engine::Director::destroyInstance();
        engine::AudioEngine::end();
    }

    static void frame() { engine::Director::getInstance()->mainLoop(1.0 / 60); }

    static void runScene() {
        engine::Director::getInstance()->runWithScene(engine::Scene::create().get());
        engine::Director::getInstance()->mainLoop(0);
    }

    static void setStandIns(const std::vector<std::pair<std::string, std::string>>& settings) {
        for (const auto& [key, value] : settings)
            bridgetest::JavaStandIns::setState(key, value);
    }

    static inline bool javaStarted = false;
    test::LogCapture log;
};
