/*
 * Drives the full-screen cross-promotion card through the test harness and a local HTTP server.
 * Whether the unit's picture is usable in the cache decides the road: without one the callback
 * runs at once and no scene is pushed, with one a scene slides in and the callback waits until the
 * card closes. The tests put a picture in the cache or leave it out, call show(), step simulated
 * time, and then compare the callback count, the scene stack and the requests that reached the
 * server.
 */
#include "ads/LumoCrossAdsInterstitial.h"
#include "ads/LumoCrossAds.h"
#include "ads/LumoCrossAdsDialog.h"
#include "app/StartHook.h"
#include "common/BuildSettings.h"
#include "common/GlobalVar.h"
#include "director/Director.h"
#include "platform/Application.h"
#include "platform/FileUtils.h"
#include "scene/Sprite.h"
#include "src/ads/AdsTestSupport.h"
#include "src/screens/shell/MenuFixture.h"
#include "support/Harness.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class LumoCrossAdsInterstitialTest : public ::testing::Test {
  protected:
    // The service address is set before anything can ask for it, and `below` keeps the empty scene
    // that has to be on show again once a card has closed.
    void SetUp() override {
        BuildSettings::set(BuildSettings::Key::CrossPromotionUrl, server.base());
        if (!Application::getInstance()) pupilandStartHook(nullptr);
        h.run(Scene::create());
        below = h.runningScene();
    }
    // The callback is a static and holds a lambda with this fixture's `this`; clearing it keeps a
    // later test from calling into a destroyed fixture.
    void TearDown() override { LumoCrossAdsInterstitial::_closeAdsCallback = nullptr; }
    void show() {
        LumoCrossAdsInterstitial::showInterstitial([this](Ref*) { ++calls; });
    }

    test::TestHttpServer server;
    test::Harness h;
    Scene* below = nullptr;
    int calls = 0;
};
} // namespace

TEST_F(LumoCrossAdsInterstitialTest, WithoutThePictureTheCallbackRunsAtOnceAndNothingIsPushed) {
    show();
    EXPECT_EQ(calls, 1);
    h.frames(1);
    EXPECT_EQ(h.runningScene(), below);
    EXPECT_EQ(Director::getInstance()->sceneStackSize(), 1u);
}

TEST_F(LumoCrossAdsInterstitialTest, APictureThatIsNoPictureCountsAsNotCached) {
    menutest::cacheUnitPicture("exit_ads_id");
    std::string cut = FileUtils::getInstance()->getStringFromFile(LumoCrossAds::imagePath("exit_ads_id"));
    // Half of the PNG stays under the right name, so neither the file's existence nor a size above
    // zero is enough to count as cached.
    FileUtils::getInstance()->writeStringToFile(cut.substr(0, cut.size() / 2),
                                                LumoCrossAds::imagePath("exit_ads_id"));
    EXPECT_FALSE(LumoCrossAdsDialog::isExitAdsLoaded()) << "the menu shows its plain exit dialog";
    show();
    EXPECT_EQ(calls, 1);
    h.frames(1);
    EXPECT_EQ(Director::getInstance()->sceneStackSize(), 1u);
    // A count of zero views means something only once the transfers under way have ended.
    ASSERT_TRUE(adstest::settleTransfers());
    EXPECT_EQ(server.countPrefix("/cross/v2/ads_view/"), 0);
}

TEST_F(LumoCrossAdsInterstitialTest, BackOrCloseClosesTheCardOnceAndRunsTheCallbackOnce) {
    menutest::cacheUnitPicture("exit_ads_id");
    for (bool byBack : {true, false}) {
        SCOPED_TRACE(byBack);
        calls = 0;
        show();
        EXPECT_EQ(calls, 0);
        // 0.3 s outlasts the slide; before that the running scene need not be the card itself, and
        // the cast would give null.
        h.advance(0.3);
        auto* card = dynamic_cast<LumoCrossAdsInterstitial*>(h.runningScene());
        ASSERT_NE(card, nullptr) << "pushed with a 0.25 s slide";
        if (byBack) {
            // The second request follows straight on the first and must neither run the callback
            // again nor take `below` off the stack.
            h.pressBack();
            h.pressBack();
        } else {
            Size win = Director::getInstance()->getWinSize();
            h.tap({win.width - 60, win.height - 40});
            card->ButtonCloseCallback(nullptr); // a second request before it has gone
        }
        h.frames(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(h.runningScene(), below);
    }
}

TEST_F(LumoCrossAdsInterstitialTest, InstallOpensTheUnitThenCloses) {
    menutest::cacheUnitPicture("exit_ads_id");
    show();
    h.advance(0.3);
    h.tap({512, 55});
    h.frames(2);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(h.openedUrls().size(), 1u);
    EXPECT_NE(h.openedUrls()[0].find("/cross/v2/ads_click/"), std::string::npos);
}

TEST_F(LumoCrossAdsInterstitialTest, ThePictureFillsTheHeightOnAPhone) {
    menutest::cacheUnitPicture("exit_ads_id");
    RefPtr<Scene> card = LumoCrossAdsInterstitial::scene();
    ASSERT_TRUE(card);
    // Making the scene is enough to count a view; the card is not pushed here.
    ASSERT_TRUE(adstest::settle([this] { return server.countPrefix("/cross/v2/ads_view/") == 1; }));
    int pictures = 0;
    for (auto& child : card->getChildren()) {
        if (auto* picture = dynamic_cast<Sprite*>(child.get())) {
            ++pictures;
            // The bounding box includes the scale, so this is the height as shown and not the
            // picture's own.
            EXPECT_NEAR(picture->getBoundingBox().size.height, 768, 0.5);
        }
    }
    EXPECT_EQ(pictures, 1);
}
