/*
 * Checks which Java wrapper methods the static LumoAds calls reach for a given provider number, in
 * what order and with what arguments. JavaStandIns plays the Java side: the fixture sets its
 * state, a test calls LumoAds, and takeCalls hands over what was called since it was last asked.
 * The provider number, the flags and the counter are static members of LumoAds, so a test sets
 * those it depends on or relies on the values it starts with.
 */
#include "BridgeVmTest.h"

namespace JavaStandIns = bridgetest::JavaStandIns;
using Calls = std::vector<JavaStandIns::Call>;

namespace {
const std::string LIBRARY = "com/lumostudio/library/";
// Strings at namespace scope in one file are initialized from top to bottom, so LIBRARY has to
// stay above the names built from it.
const std::string ADMOB_BANNER = LIBRARY + "AdMobBannerWrapper",
                  VMAX_BANNER = LIBRARY + "VmaxBannerWrapperNoAPI",
                  KIDOZ_BANNER = LIBRARY + "KidozBannerWrapper",
                  ADMOB_FULL = LIBRARY + "AdMobInterstitialAdsWrapper",
                  VMAX_FULL = LIBRARY + "VmaxInterstitialWrapper",
                  KIDOZ_FULL = LIBRARY + "KidozInterstitialAdsWrapper",
                  VMAX_VIDEO = LIBRARY + "VmaxInterstitialVideoWrapper";

// One row of expectations for a provider number. The call lists are compared whole, so an extra,
// missing or reordered call fails the row.
struct ProviderCase {
    int provider;
    Calls hide, show;
    bool ready;
    // readyCalls belongs to isInterstitialReady and interstitial to showInterstitial(true). They
    // are kept apart because provider 3 asks the wrappers during both, while the other rows ask
    // during the first only.
    Calls readyCalls, interstitial;
    bool bannerReady;
    Calls unused; // the members no screen calls, in the order the test makes them
};
} // namespace

class LumoAdsTest : public BridgeVmTest {
  protected:
    // The base set-up runs first, then the state is laid over it. The keys use the bare class
    // name, unlike the recorded calls, which carry the full slash-separated path.
    void SetUp() override {
        BridgeVmTest::SetUp();
        // AdMob has nothing to show; the others have.
        setStandIns({{"AdMobInterstitialAdsWrapper.interstitialReady", "false"},
                     {"VmaxInterstitialWrapper.interstitialReady", "true"},
                     {"KidozInterstitialAdsWrapper.interstitialReady", "true"},
                     {"AdMobBannerWrapper.bannerReady", "true"},
                     {"KidozBannerWrapper.bannerReady", "true"},
                     {"VmaxInterstitialVideoWrapper.interstitialVideoAvailable", "true"}});
    }
};

TEST_F(LumoAdsTest, EachProviderReachesItsOwnWrappers) {
    // Shared by rows 0 and 3, since provider 3 asks this wrapper before it turns to the next one.
    const JavaStandIns::Call admobReady{ADMOB_FULL, "isInterstitialReady", {}};
    // Row 3 shows the fallback: the first wrapper answers false, so the ready question goes on to
    // the second, which answers true, and the show call lands there. Row 0 expects a show call
    // although its wrapper is not ready, so showing does not depend on the answer there. Row 7
    // stands for a number without wrappers: no Java call, and false for both ready questions.
    const std::vector<ProviderCase> cases = {
        {0,
         {{ADMOB_BANNER, "hideBanner", {}}},
         {{ADMOB_BANNER, "hideBanner", {}}, {ADMOB_BANNER, "showBanner", {}}},
         false,
         {admobReady},
         {{ADMOB_FULL, "showInterstitialAds", {"true"}}},
         true,
         {{ADMOB_BANNER, "changeBannerToTop", {}},
          {ADMOB_BANNER, "setBackdropVisibility", {"true"}},
          admobReady,
          {ADMOB_FULL, "showInterstitialAds", {"true"}}}},
        {1,
         {{VMAX_BANNER, "hideBanner", {}}},
         {{VMAX_BANNER, "hideBanner", {}}, {VMAX_BANNER, "showBanner", {}}},
         true,
         {{VMAX_FULL, "isInterstitialReady", {}}},
         {{VMAX_FULL, "showInterstitial", {}}},
         false,
         {{VMAX_BANNER, "changeBannerToTop", {}},
          {VMAX_VIDEO, "isInterstitialVideoAvailable", {}},
          {VMAX_VIDEO, "showInterstitialVideo", {}}}},
        {2,
         {{KIDOZ_BANNER, "hideBanner", {}}},
         {{KIDOZ_BANNER, "hideBanner", {}}, {KIDOZ_BANNER, "showBanner", {}}},
         true,
         {{KIDOZ_FULL, "isInterstitialReady", {}}},
         {{KIDOZ_FULL, "showInterstitialAds", {"true"}}},
         true,
         {{KIDOZ_BANNER, "changeBannerToTop", {}},
          {KIDOZ_BANNER, "setBackdropVisibility", {"true"}},
          {KIDOZ_FULL, "isInterstitialReady", {}},
          {KIDOZ_FULL, "showInterstitialAds", {"true"}}}},
        {3,
         {{ADMOB_BANNER, "hideBanner", {}}},
         {{ADMOB_BANNER, "hideBanner", {}}, {ADMOB_BANNER, "showBanner", {}}},
         true,
         {admobReady, {KIDOZ_FULL, "isInterstitialReady", {}}},
         {admobReady, {KIDOZ_FULL, "showInterstitialAds", {"true"}}},
         true,
         {{ADMOB_BANNER, "changeBannerToTop", {}},
          {ADMOB_BANNER, "setBackdropVisibility", {"true"}},
          admobReady,
          {KIDOZ_FULL, "isInterstitialReady", {}},
          admobReady,
          {KIDOZ_FULL, "showInterstitialAds", {"true"}}}},
        {7, {}, {}, false, {}, {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("provider " + std::to_string(c.provider));
        LumoAds::_AdServiceID = c.provider;
        // Drops whatever was recorded before the row starts, so that the first comparison sees the
        // calls of hideBanner alone.
        JavaStandIns::takeCalls();
        LumoAds::hideBanner();
        EXPECT_EQ(JavaStandIns::takeCalls(), c.hide);
        // The wish is stored even when no wrapper is called, as the row for provider 7 requires.
        EXPECT_FALSE(LumoAds::_allowBanner);
        LumoAds::showBanner();
        // A show is expected as a hide followed by a show, in that order, for the rows that have a
        // banner wrapper.
        EXPECT_EQ(JavaStandIns::takeCalls(), c.show);
        EXPECT_TRUE(LumoAds::_allowBanner);
        EXPECT_EQ(LumoAds::isInterstitialReady(), c.ready);
        EXPECT_EQ(JavaStandIns::takeCalls(), c.readyCalls);
        LumoAds::showInterstitial(true);
        EXPECT_EQ(JavaStandIns::takeCalls(), c.interstitial);

        EXPECT_EQ(LumoAds::isBannerReady(), c.bannerReady);
        // Only the answer of isBannerReady is compared. Its calls are thrown away here so that
        // they don't end up at the head of the list checked below.
        JavaStandIns::takeCalls();
        LumoAds::setBannerToTop();
        LumoAds::setBannerBackdropVisible(true);
        // The answer is ignored, but the calls it causes count. Provider 1 has a separate video
        // wrapper, while 0, 2 and 3 answer the video calls with their interstitial wrappers.
        LumoAds::isInterstitialVideoAvailable();
        LumoAds::showInterstitialVideo();
        EXPECT_EQ(JavaStandIns::takeCalls(), c.unused);
    }
    // The log is not cleared between rows, so this one check covers the whole table.
    EXPECT_EQ(log.count("jni", engine::LogPriority::Warn), 0u) << "every wrapper method exists";
}

TEST_F(LumoAdsTest, AdMobThenKidozShowsAdMobWhenItIsReadyWithTheFlagPassedOn) {
    LumoAds::_AdServiceID = 3;
    // Overrides the false from the fixture. Both wrappers are now ready, so the order in which
    // they are asked decides who shows.
    JavaStandIns::setState("AdMobInterstitialAdsWrapper.interstitialReady", "true");
    LumoAds::showInterstitial(false);
    EXPECT_EQ(JavaStandIns::takeCalls(), (Calls{{ADMOB_FULL, "isInterstitialReady", {}},
                                                {ADMOB_FULL, "showInterstitialAds", {"false"}}}));
    EXPECT_TRUE(LumoAds::isInterstitialReady());
}

TEST_F(LumoAdsTest, TheFirstFullScreenRequestShowsNothing) {
    // Set by hand because the flag is used up by the first request: that request clears it and
    // stops before any JNI lookup, and the next one goes through.
    LumoAds::_isFirstAd = true;
    LumoAds::showInterstitial(true);
    EXPECT_TRUE(JavaStandIns::takeCalls().empty());
    EXPECT_TRUE(engine::JniHelper::records().empty());
    EXPECT_FALSE(LumoAds::_isFirstAd);
    LumoAds::showInterstitial(true);
    EXPECT_EQ(JavaStandIns::takeCalls(), (Calls{{ADMOB_FULL, "showInterstitialAds", {"true"}}}));
}

// The wrapper may report at a time when banners have been switched off, and either report must
// then lead to another hide. While banners are wanted, a report causes no call.
TEST_F(LumoAdsTest, ABannerReportHidesTheBannerAgainOnlyWhenBannersAreNotWanted) {
    struct Case {
        bool wanted;
        const char* report;
        Calls calls;
    };
    for (const Case& c : {Case{true, "onBannerLoaded", {}}, Case{true, "onBannerNotLoaded", {}},
                          Case{false, "onBannerLoaded", {{ADMOB_BANNER, "hideBanner", {}}}},
                          Case{false, "onBannerNotLoaded", {{ADMOB_BANNER, "hideBanner", {}}}}}) {
        SCOPED_TRACE(std::string(c.report) + (c.wanted ? " while wanted" : " while not wanted"));
        runScene();
        if (c.wanted)
            LumoAds::showBanner();
        else
            LumoAds::hideBanner();
        // Forgets the calls of the show or hide above, which only prepared the state.
        JavaStandIns::takeCalls();
        ASSERT_EQ(JavaStandIns::fire(ADMOB_BANNER + "." + c.report), "");
        // The calls are read after a frame has run, so work that the report leaves for the next
        // frame is counted as well.
        frame();
        EXPECT_EQ(JavaStandIns::takeCalls(), c.calls);
        // Looks at the resulting state too, since an empty call list alone would not tell whether
        // the banner is still up.
        EXPECT_EQ(JavaStandIns::state("AdMobBannerWrapper.bannerShown"), c.wanted ? "true" : "false");
    }
}

TEST_F(LumoAdsTest, CrossInterstitialRequestsAreCounted) {
    LumoAds::showCrossInterstitial();
    LumoAds::showCrossInterstitial();
    // The exact value needs a counter that stands at zero when the test begins.
    EXPECT_EQ(LumoAds::_crossInterstitialCounter, 2);
    EXPECT_EQ(JavaStandIns::takeCalls(),
              (Calls{{LIBRARY + "ChartboostWrapper", "showCrossInterstitial", {}},
                     {LIBRARY + "ChartboostWrapper", "showCrossInterstitial", {}}}));
}
