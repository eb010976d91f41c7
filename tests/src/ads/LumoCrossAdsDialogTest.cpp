/*
 * Drives the exit ad dialog on a bare layer against a local server, from its showing through taps
 * to its hiding. The fixture resets the dialog's static flags and caches the unit's picture before
 * a test shows anything. Requests finish in real time while animations follow app time, so the
 * tests wait for the first with settle and move the second with advance.
 */
#include "ads/LumoCrossAdsDialog.h"
#include "ads/LumoCrossAds.h"
#include "app/StartHook.h"
#include "common/BuildSettings.h"
#include "common/LumoRes.h"
#include "director/Director.h"
#include "platform/Application.h"
#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "src/ads/AdsTestSupport.h"
#include "src/screens/shell/MenuFixture.h"
#include "support/Harness.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class LumoCrossAdsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The address is set before the start hook runs and before a dialog is shown, so that
        // requests go to the test server.
        BuildSettings::set(BuildSettings::Key::CrossPromotionUrl, server.base());
        // The hook runs only if no Application exists yet, as an earlier test in the same process
        // may have left one.
        if (!Application::getInstance()) pupilandStartHook(nullptr);
        LumoCrossAdsDialog::shouldShowExitAds = true;
        LumoCrossAdsDialog::isShowingExitAds = false;
        h.loadAppPacks();
        auto scene = Scene::create();
        auto made = Layer::create();
        layer = made.get();
        scene->addChild(made);
        h.run(scene);
        menutest::cacheUnitPicture("exit_ads_id");
    }
    void show() {
        LumoCrossAdsDialog::showExitAds(
            layer, "PanelDialog.png", "ButtonClose.png", [this](Ref*) { ++closes; }, 99);
    }
    // Null before the dialog is shown and again once it is hidden, as the outgoing node then
    // answers to USED_NAME.
    Node* card() const { return layer->getChildByName(LumoCrossAdsDialog::LAYER_NAME); }

    // Declared before the harness and so destroyed after it: the server outlives what the harness
    // runs.
    test::TestHttpServer server;
    test::Harness h;
    Layer* layer = nullptr;
    int closes = 0;
};
} // namespace

TEST_F(LumoCrossAdsDialogTest, ShowingSetsTheFlagsAtOnceCountsThreeViewsAndDropsTheDialogIn) {
    EXPECT_TRUE(LumoCrossAdsDialog::isExitAdsLoaded());
    show();
    EXPECT_FALSE(LumoCrossAdsDialog::shouldShowExitAds);
    EXPECT_TRUE(LumoCrossAdsDialog::isShowingExitAds);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->getLocalZOrder(), 99);
    // Settle runs the main loop with zero time, so waiting for the three requests does not use up
    // the drop's 0.4 s.
    ASSERT_TRUE(adstest::settle([this] { return server.countPrefix("/cross/v2/ads_view/") == 3; }));
    auto dialogs = h.findByPicture("PanelDialog.png");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NEAR(dialogs[0]->getBoundingBox().size.width, 723, 0.5);
    EXPECT_NEAR(dialogs[0]->getBoundingBox().size.height, 547, 0.5);
    h.advance(0.45);
    EXPECT_NEAR(dialogs[0]->getPositionY(), 384, 0.5) << "at rest after 0.4 s";
}

TEST_F(LumoCrossAdsDialogTest, TapsOnThePictureAndInstallOpenTheUnitAndCloseRunsTheCallersCallback) {
    show();
    // Longer than the 0.4 s drop, so the taps meet the dialog at its resting place.
    h.advance(0.55);
    h.tap({512, 434});       // the picture
    h.tap({512 + 120, 192}); // install
    ASSERT_EQ(h.openedUrls().size(), 2u);
    for (auto& url : h.openedUrls())
        EXPECT_NE(url.find("/cross/v2/ads_click/"), std::string::npos);
    EXPECT_NE(card(), nullptr) << "the card stays";
    // The dialog's top right corner: half of 723 by 547 from the centre (512, 384), which is
    // (873.5, 657.5).
    h.tap({512 + 361.5f, 384 + 273.5f});
    EXPECT_EQ(closes, 1);
}

TEST_F(LumoCrossAdsDialogTest, ExitLeavesForTheFarewell) {
    show();
    h.advance(0.55);
    // Exit lies as far left of the centre as install lies right of it, at the same height.
    h.tap({512 - 120, 192});
    h.advance(0.3);
    EXPECT_EQ(h.screenClass(), "SceneBye");
}

TEST_F(LumoCrossAdsDialogTest, HidingRunsTheCloseCallbackOnceAndASecondHideFindsNothing) {
    LumoCrossAdsDialog::hideExitAds(layer);
    EXPECT_EQ(closes, 0) << "no card: no callback";
    show();
    LumoCrossAdsDialog::hideExitAds(layer);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(LumoCrossAdsDialog::isShowingExitAds);
    EXPECT_EQ(card(), nullptr);
    // The node stays on the layer for its way out under another name, which is why the second hide
    // finds no card and the count stays at 1.
    EXPECT_NE(layer->getChildByName(LumoCrossAdsDialog::USED_NAME), nullptr);
    LumoCrossAdsDialog::hideExitAds(layer);
    EXPECT_EQ(closes, 1);
    h.advance(0.4);
    EXPECT_EQ(layer->getChildByName(LumoCrossAdsDialog::USED_NAME), nullptr) << "removed after 0.35 s";
}
