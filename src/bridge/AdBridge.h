#pragma once

#include <jni.h>

// The ad-network wrappers of the app's Java part, exported under plain names; nothing in the library calls
// them (the ad facade makes its own calls). A failed query gives false.
extern "C" {
JNIEXPORT void showBanner();
JNIEXPORT void hideBanner();
JNIEXPORT void changeBannerToTop();
JNIEXPORT void changeBannerToBottom();
JNIEXPORT void showInterstitial();
JNIEXPORT void showCrossPromotion();
JNIEXPORT void showInterstitialID();
JNIEXPORT void showInterstitialEN();
JNIEXPORT void showInterstitialVideo();
JNIEXPORT bool isInterstitialVideoAvailable();
JNIEXPORT bool isRewardVideoAvailable();
JNIEXPORT void showRewardVideo();
JNIEXPORT void showCloseAds();
JNIEXPORT void showCloseAdsMust();
JNIEXPORT bool isTriggeredAdsReady();
JNIEXPORT void showTriggeredAds();
JNIEXPORT void showBannerAdmob();
JNIEXPORT void hideBannerAdmob();
JNIEXPORT void showInterstitialAdmob();
}
