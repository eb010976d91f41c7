#pragma once

#include "ads/LumoCrossAds.h"
#include "ads/LumoCrossAdsDialog.h"
#include "ads/NativeAds.h"
#include "app/StartHook.h"
#include "base/Clock.h"
#include "common/BuildSettings.h"
#include "common/CustomVar.h"
#include "common/GlobalVar.h"
#include "director/Director.h"
#include "director/SceneRegistry.h"
#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "platform/JniHelper.h"
#include "platform/UserDefault.h"
#include "screens/shell/SceneMenu.h"
#include "support/ScreenTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace menutest {

// Places in the design space where a child taps.
inline const engine::Vec2 GAMES{692, 260}, STORY{432, 260}, PARENTS{975, 575}, MUSIC{975, 495},
    STORE{949, 703}, ANNOUNCE{230, 703}, PICKER_CLOSE{970, 714}, AUTOMATIC{292, 60}, READ_ALONE{732, 60},
    REVIEW{512, 200}, EXIT{125, 715}, CHARA_A{200, 218}, CHARA_B{962, 209}, EMPTY{850, 100};

inline engine::Vec2 gameButton(int n) {
    return {128.f + 256.f * n, 384};
}

// Puts a picture in the cross-promotion cache as if the client had downloaded it.
inline void cacheUnitPicture(const std::string& unit) {
    std::filesystem::path target = LumoCrossAds::imagePath(unit);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(std::string(PUPILAND_TEST_ASSETS) + "/Test/Picture.png", target,
                               std::filesystem::copy_options::overwrite_existing);
}

// A menu seen before (no announcement), entrance over, input unlocked.
class MenuTest : public test::ScreenTest {
  protected:
    void SetUp() override {
        CustomVar::isReplacable = true;
        CustomVar::autoPlay = false;
        CustomVar::playVoice = false;
        CustomVar::showNaration = true;
        GlobalVar::resultsGame = GlobalVar::resultsType = -1;
        GlobalVar::winSize = engine::Director::getInstance()->getWinSize(); // the launch step's job
        GlobalVar::relativeSize = engine::Size(0, 0);
        LumoCrossAdsDialog::shouldShowExitAds = true;
        LumoCrossAdsDialog::isShowingExitAds = false;
        if (!firstStart()) engine::UserDefault::getInstance()->setBoolForKey("FirstLumoDialogUpdate", false);
        // The application object opens addresses; the start hook makes it as at launch.
        if (!engine::Application::getInstance()) pupilandStartHook(nullptr);
        // As the launch step does, so that a screen the menu opens can put up its native ad.
        NativeAds::resetState();
        NativeAds::setOfflineData("Pupi Quest", "Petualangan seru bersama Pupi!", "com.lumostudio.pupiquest",
                                  "native_data/icon.png");
        beforeOpen();
        h.loadAppPacks();
        open("SceneMenu");
        if (waitForEntrance()) h.advance(1.2);
    }
    // Back to the load values, so the next test starts where a fresh process would (the harness puts the
    // shared modules' values back).
    void TearDown() override {
        NativeAds::resetState();
        LumoCrossAdsDialog::shouldShowExitAds = true;
        LumoCrossAdsDialog::isShowingExitAds = false;
    }
    virtual bool firstStart() const { return false; }
    virtual bool waitForEntrance() const { return true; }
    virtual void beforeOpen() {}

    SceneMenu* menu() const { return dynamic_cast<SceneMenu*>(h.screen()); }

    // The menu set off for that screen: the scene changes to it.
    bool tookRoad(const std::string& screen) const {
        return engine::SceneRegistry::has(screen) &&
               (engine::Director::getInstance()->isInTransition() || h.screenClass() == screen);
    }
};

} // namespace menutest
