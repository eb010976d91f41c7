/*
 * Forwards plain C functions to static methods of the Java ad wrappers, one call each and with no
 * state kept here. The constants choose the wrapper class, and the string beside each call chooses
 * the method. Several exported names differ from the Java method they reach, so follow the strings
 * and not the function names when tracing a call.
 */
#include "bridge/AdBridge.h"

#include "platform/JniHelper.h"

using engine::JniHelper;

namespace {
// Class names in JNI form, with slashes for dots. They are resolved at run time: a Java class or
// method that is renamed or stripped still compiles here, and the call then fails.
constexpr const char* VMAX_BANNER = "com/lumostudio/library/VmaxBannerWrapperNoAPI";
constexpr const char* CHARTBOOST = "com/lumostudio/library/ChartboostWrapper";
constexpr const char* VMAX_VIDEO = "com/lumostudio/library/VmaxInterstitialVideoWrapper";
constexpr const char* ADMOB_REWARDED = "com/lumostudio/library/AdMobRewardedVideoWrapper";
constexpr const char* VMAX_INTERSTITIAL = "com/lumostudio/library/VmaxInterstitialWrapper";
constexpr const char* ADMOB_TRIGGERED = "com/lumostudio/library/AdMobTriggeredAdsWrapper";
constexpr const char* ADMOB_BANNER = "com/lumostudio/library/AdMobBannerWrapper";
constexpr const char* ADMOB_INTERSTITIAL = "com/lumostudio/library/AdMobInterstitialAdsWrapper";
} // namespace

void showBanner() {
    // Show, hide and both position calls go to the same wrapper. The AdMob banner further down has
    // its own pair, so hiding one banner sends nothing to the other.
    JniHelper::callStatic<void>(VMAX_BANNER, "showBanner");
}
void hideBanner() {
    JniHelper::callStatic<void>(VMAX_BANNER, "hideBanner");
}
void changeBannerToTop() {
    JniHelper::callStatic<void>(VMAX_BANNER, "changeBannerToTop");
}
void changeBannerToBottom() {
    JniHelper::callStatic<void>(VMAX_BANNER, "changeBannerToBottom");
}
void showInterstitial() {
    JniHelper::callStatic<void>(CHARTBOOST, "showCrossInterstitial");
}
void showCrossPromotion() {
    // Reaches the same Java method as showInterstitial.
    JniHelper::callStaticVoidMethod(CHARTBOOST, "showCrossInterstitial");
}
void showInterstitialID() {
    JniHelper::callStatic<void>(CHARTBOOST, "showInterstitialID");
}
void showInterstitialEN() {
    JniHelper::callStatic<void>(CHARTBOOST, "showInterstitialEN");
}
void showInterstitialVideo() {
    JniHelper::callStatic<void>(VMAX_VIDEO, "showInterstitialVideo");
}
bool isInterstitialVideoAvailable() {
    return JniHelper::callStatic<bool>(VMAX_VIDEO, "isInterstitialVideoAvailable");
}
bool isRewardVideoAvailable() {
    // The Java side asks whether a video is loaded; showRewardVideo uses the same wrapper, so the
    // answer concerns the video it would show.
    return JniHelper::callStatic<bool>(ADMOB_REWARDED, "isRewardedVideoLoaded");
}
void showRewardVideo() {
    JniHelper::callStaticVoidMethod(ADMOB_REWARDED, "showRewardedVideo");
}
void showCloseAds() {
    // Goes to the plain interstitial of its wrapper, while showCloseAdsMust calls a separate Java
    // method of the same class.
    JniHelper::callStatic<void>(VMAX_INTERSTITIAL, "showInterstitial");
}
void showCloseAdsMust() {
    JniHelper::callStatic<void>(VMAX_INTERSTITIAL, "showInterstitialMust");
}
bool isTriggeredAdsReady() {
    return JniHelper::callStatic<bool>(ADMOB_TRIGGERED, "isTriggeredAdsReady");
}
void showTriggeredAds() {
    JniHelper::callStaticVoidMethod(ADMOB_TRIGGERED, "showTriggeredAds");
}
void showBannerAdmob() {
    JniHelper::callStatic<void>(ADMOB_BANNER, "showBanner");
}
void hideBannerAdmob() {
    JniHelper::callStaticVoidMethod(ADMOB_BANNER, "hideBanner");
}
void showInterstitialAdmob() {
    JniHelper::callStatic<void>(ADMOB_INTERSTITIAL, "showInterstitialAds");
}
