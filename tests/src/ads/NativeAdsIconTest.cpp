/*
 * Covers native ads whose icon turns out not to be a picture, either on arrival or later on disk.
 * In both cases the loader has to fall back to the offline entry, remove the icon file and send no
 * impression.
 */
#include "NativeAdsTestFixture.h"

#include "support/BadPictures.h"

namespace {

class NativeAdsBadIconTest : public NativeAdsFixture,
                             public ::testing::WithParamInterface<test::BadPicture> {};

// As for an icon that cannot be downloaded: the offline entry is served and no impression is sent.
TEST_P(NativeAdsBadIconTest, AnIconThatIsNoPictureKeepsTheOfflineEntry) {
    server.serve(AD_PATH, record());
    server.serve("/icon.png", GetParam().bytes, "image/png");
    start();
    // By 6.02 s the online ad has been asked for and its icon fetched; the counter then stands at
    // 3, the number in the icon's file name.
    advanceTo(6.02);
    EXPECT_EQ(server.count("/icon.png"), 1);
    EXPECT_EQ(NativeAds::state().refreshCounter, 3);
    EXPECT_FALSE(fileExists("adicon3.png"));
    EXPECT_TRUE(NativeAds::state().offlineMode);
    EXPECT_TRUE(NativeAds::state().adsReady);
    EXPECT_TRUE(NativeAds::state().hasRegistered);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Pupi Quest");
    ASSERT_TRUE(NativeAds::getAdvertiserIcon());
    EXPECT_FALSE(NativeAds::state().isShowingOnlineAds);
    EXPECT_EQ(NativeAds::getTitle(), "Petualangan seru bersama Pupi!");
    // An impression would travel on another thread, so transfers are settled before none is
    // expected.
    ASSERT_TRUE(adstest::settleTransfers());
    EXPECT_EQ(server.count("/imp"), 0);
    EXPECT_TRUE(h.logged("not a picture to show"));
}

INSTANTIATE_TEST_SUITE_P(Icons, NativeAdsBadIconTest, ::testing::ValuesIn(test::badPictures()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NativeAdsFixture, AnIconSpoiltAfterItCameDropsBackToTheOfflineEntry) {
    server.serve(AD_PATH, record());
    start();
    advanceTo(6.02);
    // The ad must first be in place with a good icon, or the fall back below would show nothing.
    ASSERT_FALSE(NativeAds::state().offlineMode);
    engine::FileUtils::getInstance()->writeStringToFile("<html>gone</html>",
                                                        h.writablePath() + "adicon3.png");
    // Asked for its side effects alone: reading the spoilt file is what drops the ad and deletes
    // the icon.
    NativeAds::getAdvertiserIcon();
    EXPECT_TRUE(NativeAds::state().offlineMode);
    EXPECT_FALSE(NativeAds::state().isShowingOnlineAds);
    EXPECT_FALSE(fileExists("adicon3.png"));
    ASSERT_TRUE(adstest::settleTransfers());
    EXPECT_EQ(server.count("/imp"), 0);
}

} // namespace
