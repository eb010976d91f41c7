package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;
import com.lumostudio.desktop.DesktopState;

/** Desktop stand-in: banner ads of one network; tests set and read its state. Every call is recorded in CallLog. */
public final class AdMobBannerWrapper {
    private static final String NAME = "com/lumostudio/library/AdMobBannerWrapper";
    private static final String STATE = "AdMobBannerWrapper.";

    private AdMobBannerWrapper() {}

    public static void showBanner() {
        CallLog.record(NAME, "showBanner");
        DesktopState.setBoolean(STATE + "bannerShown", true);
    }

    public static void hideBanner() {
        CallLog.record(NAME, "hideBanner");
        DesktopState.setBoolean(STATE + "bannerShown", false);
    }

    public static boolean isBannerReady() {
        CallLog.record(NAME, "isBannerReady");
        return DesktopState.getBoolean(STATE + "bannerReady", false);
    }

    public static void changeBannerToTop() {
        CallLog.record(NAME, "changeBannerToTop");
    }

    public static void changeBannerToBottom() {
        CallLog.record(NAME, "changeBannerToBottom");
    }

    public static void setBackdropVisibility(boolean visible) {
        CallLog.record(NAME, "setBackdropVisibility", visible);
    }

    // Implemented by the native library.
    public static native void onBannerLoaded();
    public static native void onBannerNotLoaded();
}
