#pragma once

#include "ads/LumoCrossAdsInterstitial.h"
#include "ads/NativeAds.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "director/Director.h"
#include "director/TransitionScene.h"
#include "platform/Application.h"
#include "platform/JniHelper.h"
#include "platform/UserDefault.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "screens/games/GameFrame.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gametest {

constexpr double FRAME = 1.0 / 60;

// A game or the results screen opened headless with the packs the splash loads. Restores the shared
// results, the latch and the ad state it touches.
class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved[0] = GlobalVar::resultsGame;
        saved[1] = GlobalVar::resultsType;
        saved[2] = GlobalVar::resultsScore;
        saved[3] = GlobalVar::resultsStar;
        savedLatch = CustomVar::isReplacable;
        NativeAds::resetState();
        NativeAds::setOfflineData("Pupi Quest", "Petualangan seru bersama Pupi!", "com.lumostudio.pupiquest",
                                  "native_data/icon.png");
        // Offline and inside a refresh period, as after start-up: the ribbon shows the sibling app at once.
        NativeAds::setInternetCheck([] { return false; });
        NativeAds::_refreshTime = 10;
        // The menu, where the home road leads, is built as after start-up: no announcement over it.
        if (!engine::Application::getInstance()) pupilandStartHook(nullptr);
        GlobalVar::winSize = engine::Director::getInstance()->getWinSize();
        engine::UserDefault::getInstance()->setBoolForKey("FirstLumoDialogUpdate", false);
        h.loadAppPacks();
    }
    void TearDown() override {
        GlobalVar::resultsGame = saved[0];
        GlobalVar::resultsType = saved[1];
        GlobalVar::resultsScore = saved[2];
        GlobalVar::resultsStar = saved[3];
        CustomVar::isReplacable = savedLatch;
        LumoCrossAdsInterstitial::_closeAdsCallback = nullptr;
        NativeAds::resetState();
    }

    template <class Screen> Screen* open(const std::string& screen) {
        // The set-up runs, and its actions and schedules start counting, before the first frame.
        opened = h.now();
        h.open(screen);
        return dynamic_cast<Screen*>(h.screen());
    }
    GameFrame* game() const { return dynamic_cast<GameFrame*>(h.screen()); }
    double elapsed() const { return h.now() - opened; }
    // Advances to that many seconds after the screen opened.
    void advanceTo(double t) {
        double left = t - elapsed();
        if (left > 0) h.advance(left);
    }

    // Times (after opening) at which an effect of that name started.
    std::vector<double> playedAt(const std::string& sound) const {
        std::vector<double> out;
        for (auto& e : h.sounds())
            if (e.file == sound + ".ogg" && e.time >= opened) out.push_back(e.time - opened);
        return out;
    }
    int effectsPlayed() const { return static_cast<int>(h.sounds().size()); }

    engine::TransitionScene* transition() const {
        return dynamic_cast<engine::TransitionScene*>(h.runningScene());
    }
    std::string incomingClass() const {
        engine::TransitionScene* t = transition();
        if (!t || !t->getInScene()) return "";
        return test::className(t->getInScene()->getChildByTag(1));
    }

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

    test::Harness h;
    double opened = 0;
    int saved[4] = {};
    bool savedLatch = true;
};

} // namespace gametest
