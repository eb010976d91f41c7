#pragma once

#include "app/StartHook.h"
#include "base/Random.h"
#include "bridge/LumoAnalytics.h"
#include "common/BuildSettings.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "common/LumoAudio.h"
#include "director/Director.h"
#include "platform/Application.h"
#include "platform/JniHelper.h"
#include "platform/UserDefault.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>

#include <string>

namespace parentstest {

using test::FRAME;

// The gate and the parents' page opened directly, the packs loaded as after the splash.
class ParentsTest : public test::ScreenTest {
  protected:
    ParentsTest() : ScreenTest(CountFrom::FirstFrame) {}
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
    int touches() const { return played("sfx/touch"); }
    int audioEvents(const std::string& op) const { return static_cast<int>(h.sounds(op).size()); }
};

} // namespace parentstest
