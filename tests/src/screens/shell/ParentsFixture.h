#pragma once

#include "base/Random.h"
#include "bridge/LumoAnalytics.h"
#include "common/BuildSettings.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "platform/Application.h"
#include "platform/JniHelper.h"
#include "platform/UserDefault.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace parentstest {

constexpr double FRAME = 1.0 / 60;

// The gate and the parents' page opened directly, the packs loaded as after the splash.
class ParentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CustomVar::isReplacable = false; // the gate's own set-up must take it up
        GlobalVar::winSize = engine::Director::getInstance()->getWinSize();
        GlobalVar::relativeSize = engine::Size(0, 0);
        engine::UserDefault::getInstance()->setBoolForKey("FirstLumoDialogUpdate", false);
        // The application object opens addresses and knows the version; the start hook makes it.
        if (!engine::Application::getInstance()) pupilandStartHook(nullptr);
        engine::JniHelper::clearRecords();
        h.loadAppPacks();
    }
    // Back to the load values.
    void TearDown() override {
        CustomVar::isReplacable = true;
        GlobalVar::winSize = GlobalVar::relativeSize = engine::Size();
        LumoAudio::setMusicEnabled(true);
        BuildSettings::reset();
    }

    void open(const std::string& screen) {
        h.open(screen);
        opened = h.now();
    }
    // Runs the frames up to that time after the screen was opened.
    void advanceTo(double seconds) { h.advance(opened + seconds - h.now()); }

    int played(const std::string& sound) const {
        int n = 0;
        for (auto& e : h.sounds())
            if (e.file == sound + ".ogg") ++n;
        return n;
    }
    int touches() const { return played("sfx/touch"); }
    int audioEvents(const std::string& op) const { return static_cast<int>(h.sounds(op).size()); }

    // The scene change under way, if any, and the screen it brings.
    engine::TransitionScene* transition() const {
        return dynamic_cast<engine::TransitionScene*>(h.runningScene());
    }
    std::string incomingClass() const {
        engine::TransitionScene* t = transition();
        if (!t || !t->getInScene()) return "";
        return test::className(t->getInScene()->getChildByTag(1));
    }

    test::Harness h;
    double opened = 0;
};

} // namespace parentstest
