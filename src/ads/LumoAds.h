#pragma once

// The screens' one way to network advertising: each request becomes a static Java call of the ad-network
// wrapper of the provider in _AdServiceID (0 AdMob, 1 Vmax, 2 Kidoz, 3 AdMob falling back to Kidoz).
// A Java method that cannot be found changes nothing, and a query then answers false. Main thread only.
class LumoAds {
  public:
    static int _AdServiceID;
    static bool _allowBanner; // the screen on display wants a banner
    static bool _isFirstAd;   // no full-screen request since start-up
    static int _crossInterstitialCounter;

    static void hideBanner();
    // Always hides first.
    static void showBanner();
    static bool isInterstitialReady();
    // The first request after start-up only clears _isFirstAd; the flag's meaning belongs to the Java side.
    static void showInterstitial(bool flag);

    static bool isBannerReady();
    static void setBannerToTop();
    static void setBannerToBottom();
    static void setBannerBackdropVisible(bool visible);
    static void showCrossInterstitial();
    static bool isTriggeredAdsReady();
    static void showTriggeredAds();
    static bool isInterstitialVideoAvailable();
    static void showInterstitialVideo();
};
