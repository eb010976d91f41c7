package com.lumostudio.library;

/** Desktop stand-in: banner ads of one network; tests set and read its state. Every call is recorded in CallLog. */
public final class AdMobBannerWrapper {
    private static final BannerStandIn BANNER = new BannerStandIn("AdMobBannerWrapper");

    private AdMobBannerWrapper() {}

    public static void showBanner() {
        BANNER.show();
    }

    public static void hideBanner() {
        BANNER.hide();
    }

    public static boolean isBannerReady() {
        return BANNER.isReady();
    }

    public static void changeBannerToTop() {
        BANNER.record("changeBannerToTop");
    }

    public static void changeBannerToBottom() {
        BANNER.record("changeBannerToBottom");
    }

    public static void setBackdropVisibility(boolean visible) {
        BANNER.record("setBackdropVisibility", visible);
    }

    // Implemented by the native library.
    public static native void onBannerLoaded();
    public static native void onBannerNotLoaded();
}
