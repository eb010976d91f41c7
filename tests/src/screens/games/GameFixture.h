#pragma once

#include "ads/LumoCrossAdsInterstitial.h"
#include "ads/NativeAds.h"
#include "app/StartHook.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "director/Director.h"
#include "platform/Application.h"
#include "platform/JniHelper.h"
#include "platform/UserDefault.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "screens/games/GameFrame.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gametest {

using test::FRAME;

// A game or the results screen opened headless with the packs the splash loads. Resets the ad state it
// touches; the harness puts the shared results and the latch back.
class GameTest : public test::ScreenTest {
  protected:
    void SetUp() override {
        NativeAds::resetState();
        NativeAds::setOfflineData("Pupi Quest", "Petualangan seru bersama Pupi!", "com.lumostudio.pupiquest",
                                  "native_data/icon.png");
        // Offline and inside a refresh period, as after start-up: the ribbon shows the sibling app at once.
        NativeAds::setInternetCheck([] { return false; });
        NativeAds::setRefreshRate(9);
        // The menu, where the home road leads, is built as after start-up: no announcement over it.
        if (!engine::Application::getInstance()) pupilandStartHook(nullptr);
        GlobalVar::winSize = engine::Director::getInstance()->getWinSize();
        engine::UserDefault::getInstance()->setBoolForKey("FirstLumoDialogUpdate", false);
        h.loadAppPacks();
    }
    void TearDown() override {
        LumoCrossAdsInterstitial::_closeAdsCallback = nullptr;
        NativeAds::resetState();
    }

    GameFrame* game() const { return dynamic_cast<GameFrame*>(h.screen()); }
    int effectsPlayed() const { return static_cast<int>(h.sounds().size()); }

    // Runs frame by frame until a scene change starts, at most `limit` seconds; its time after opening,
    // or -1.
    double waitForTransition(double limit) {
        while (!transition() && elapsed() < limit)
            h.frames(1);
        return transition() ? elapsed() : -1;
    }
    // Follows a scene change that has started to its end: true when no other change took its place.
    bool transitionRunsAlone() {
        engine::TransitionScene* first = transition();
        if (!first) return false;
        while (transition() == first)
            h.frames(1);
        return transition() == nullptr;
    }
};

} // namespace gametest
