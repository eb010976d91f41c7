#pragma once

// What the ad-network wrappers report, run on the main thread (the JNI callbacks queue these).
class LumoAdsListener {
  public:
    static void onInterstitialShown();
    static void onInterstitialDismissed();
    // A banner that arrives while banners are not wanted is hidden again at once.
    static void onBannerLoaded();
    static void onBannerFailedToLoad();
};
