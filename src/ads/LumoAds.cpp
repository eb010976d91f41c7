/*
 * Turns ad requests into static Java calls, choosing the wrapper class by _AdServiceID at the
 * moment of the call. An id outside the four known ones is logged and the request dropped. The
 * cross-promotion and triggered ads go to one fixed class whatever the provider. Two flags carry
 * state between calls: _allowBanner, which LumoAdsListener reads when a banner report comes in,
 * and _isFirstAd, which uses up the first full-screen request.
 */
#include "ads/LumoAds.h"

#include "base/Log.h"
#include "platform/JniHelper.h"

using engine::JniHelper;

int LumoAds::_AdServiceID = 0;
bool LumoAds::_allowBanner = true;
bool LumoAds::_isFirstAd = true;
int LumoAds::_crossInterstitialCounter = 0;

namespace {
constexpr int ADMOB = 0, VMAX = 1, KIDOZ = 2, ADMOB_THEN_KIDOZ = 3;

constexpr const char* ADMOB_BANNER = "com/lumostudio/library/AdMobBannerWrapper";
constexpr const char* VMAX_BANNER = "com/lumostudio/library/VmaxBannerWrapperNoAPI";
constexpr const char* KIDOZ_BANNER = "com/lumostudio/library/KidozBannerWrapper";
constexpr const char* ADMOB_INTERSTITIAL = "com/lumostudio/library/AdMobInterstitialAdsWrapper";
constexpr const char* VMAX_INTERSTITIAL = "com/lumostudio/library/VmaxInterstitialWrapper";
constexpr const char* KIDOZ_INTERSTITIAL = "com/lumostudio/library/KidozInterstitialAdsWrapper";
constexpr const char* CHARTBOOST = "com/lumostudio/library/ChartboostWrapper";
constexpr const char* ADMOB_TRIGGERED = "com/lumostudio/library/AdMobTriggeredAdsWrapper";
constexpr const char* VMAX_VIDEO = "com/lumostudio/library/VmaxInterstitialVideoWrapper";

void unknownProvider(const char* request) {
    engine::log::printf(engine::LogPriority::Warn, "ads", "unknown ad provider %d: %s dropped",
                        LumoAds::_AdServiceID, request);
}

// Provider 3 has AdMob's banner only; its fallback to Kidoz is for full-screen ads. Null, already
// logged, means there is nothing to call.
const char* bannerClass(const char* request) {
    switch (LumoAds::_AdServiceID) {
    case ADMOB:
    case ADMOB_THEN_KIDOZ:
        return ADMOB_BANNER;
    case VMAX:
        return VMAX_BANNER;
    case KIDOZ:
        return KIDOZ_BANNER;
    default:
        unknownProvider(request);
        return nullptr;
    }
}

// The Java method's name serves as the request's name in the log too.
void callBanner(const char* method) {
    if (const char* type = bannerClass(method)) JniHelper::callStatic<void>(type, method);
}

bool interstitialReady(const char* type) {
    return JniHelper::callStatic<bool>(type, "isInterstitialReady");
}
} // namespace

void LumoAds::hideBanner() {
    // Cleared even when the provider is unknown, and before the Java call, so that a banner
    // reported afterwards is hidden by the listener.
    _allowBanner = false;
    callBanner("hideBanner");
}

void LumoAds::showBanner() {
    hideBanner();
    // Has to follow hideBanner, which clears the flag; set earlier, it would stay false and the
    // listener would hide the new banner on its arrival.
    _allowBanner = true;
    callBanner("showBanner");
}

bool LumoAds::isInterstitialReady() {
    switch (_AdServiceID) {
    case ADMOB:
        return interstitialReady(ADMOB_INTERSTITIAL);
    case VMAX:
        return interstitialReady(VMAX_INTERSTITIAL);
    case KIDOZ:
        return interstitialReady(KIDOZ_INTERSTITIAL);
    case ADMOB_THEN_KIDOZ:
        // Kidoz is asked only when AdMob has nothing ready.
        return interstitialReady(ADMOB_INTERSTITIAL) || interstitialReady(KIDOZ_INTERSTITIAL);
    default:
        unknownProvider("isInterstitialReady");
        return false;
    }
}

void LumoAds::showInterstitial(bool flag) {
    // The first menu after start-up asks too: the child has not seen anything yet.
    if (_isFirstAd) {
        // The request is not kept for later, and it is spent before the provider is looked at, so
        // even an unknown provider's first request passes without a log line.
        _isFirstAd = false;
        return;
    }
    switch (_AdServiceID) {
    case ADMOB:
        JniHelper::callStatic<void>(ADMOB_INTERSTITIAL, "showInterstitialAds", flag);
        break;
    case VMAX:
        // This wrapper's method takes no argument, so the flag is dropped here.
        JniHelper::callStatic<void>(VMAX_INTERSTITIAL, "showInterstitial");
        break;
    case KIDOZ:
        JniHelper::callStatic<void>(KIDOZ_INTERSTITIAL, "showInterstitialAds", flag);
        break;
    case ADMOB_THEN_KIDOZ:
        // Readiness is asked again at the moment of showing. With neither network ready the call
        // still goes to Kidoz.
        JniHelper::callStatic<void>(interstitialReady(ADMOB_INTERSTITIAL) ? ADMOB_INTERSTITIAL
                                                                          : KIDOZ_INTERSTITIAL,
                                    "showInterstitialAds", flag);
        break;
    default:
        unknownProvider("showInterstitial");
        break;
    }
}

bool LumoAds::isBannerReady() {
    switch (_AdServiceID) {
    case ADMOB:
    case ADMOB_THEN_KIDOZ:
        return JniHelper::callStatic<bool>(ADMOB_BANNER, "isBannerReady");
    case KIDOZ:
        return JniHelper::callStatic<bool>(KIDOZ_BANNER, "isBannerReady");
    case VMAX:
        // Answered without a Java call: false here does not tell that no Vmax banner is on
        // display.
        return false;
    default:
        unknownProvider("isBannerReady");
        return false;
    }
}

void LumoAds::setBannerToTop() {
    callBanner("changeBannerToTop");
}

void LumoAds::setBannerToBottom() {
    callBanner("changeBannerToBottom");
}

void LumoAds::setBannerBackdropVisible(bool visible) {
    switch (_AdServiceID) {
    case ADMOB:
    case ADMOB_THEN_KIDOZ:
        JniHelper::callStatic<void>(ADMOB_BANNER, "setBackdropVisibility", visible);
        break;
    case KIDOZ:
        JniHelper::callStatic<void>(KIDOZ_BANNER, "setBackdropVisibility", visible);
        break;
    case VMAX:
        // A known provider without this request: ignored without the log line an unknown one gets.
        break;
    default:
        unknownProvider("setBannerBackdropVisible");
        break;
    }
}

void LumoAds::showCrossInterstitial() {
    // Counts requests, whether or not the Java side shows anything.
    ++_crossInterstitialCounter;
    JniHelper::callStatic<void>(CHARTBOOST, "showCrossInterstitial");
}

bool LumoAds::isTriggeredAdsReady() {
    return JniHelper::callStatic<bool>(ADMOB_TRIGGERED, "isTriggeredAdsReady");
}

void LumoAds::showTriggeredAds() {
    JniHelper::callStatic<void>(ADMOB_TRIGGERED, "showTriggeredAds");
}

bool LumoAds::isInterstitialVideoAvailable() {
    // Vmax alone has a separate video class here; for the others a video is their ordinary
    // full-screen ad.
    if (_AdServiceID == VMAX) return JniHelper::callStatic<bool>(VMAX_VIDEO, "isInterstitialVideoAvailable");
    return isInterstitialReady();
}

void LumoAds::showInterstitialVideo() {
    // Outside Vmax a video request goes through showInterstitial, so it can be the one that
    // _isFirstAd uses up. The Vmax call neither reads nor clears that flag.
    if (_AdServiceID == VMAX)
        JniHelper::callStatic<void>(VMAX_VIDEO, "showInterstitialVideo");
    else
        showInterstitial(true);
}
