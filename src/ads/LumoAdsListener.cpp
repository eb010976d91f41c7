/*
 * Repeats the hide call when a banner's load or failure report finds LumoAds::_allowBanner false;
 * full-screen reports change nothing.
 */
#include "ads/LumoAdsListener.h"

#include "ads/LumoAds.h"

void LumoAdsListener::onInterstitialShown() {}

void LumoAdsListener::onInterstitialDismissed() {}

void LumoAdsListener::onBannerLoaded() {
    if (!LumoAds::_allowBanner) LumoAds::hideBanner();
}

void LumoAdsListener::onBannerFailedToLoad() {
    if (!LumoAds::_allowBanner) LumoAds::hideBanner();
}
