package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;
import com.lumostudio.desktop.DesktopState;

/** Desktop stand-in: full-screen ads of one network; tests set whether one is ready. Every call is recorded in CallLog. */
public final class AdMobInterstitialAdsWrapper {
    private static final String NAME = "com/lumostudio/library/AdMobInterstitialAdsWrapper";
    private static final String STATE = "AdMobInterstitialAdsWrapper.";

    private AdMobInterstitialAdsWrapper() {}

    public static boolean isInterstitialReady() {
        CallLog.record(NAME, "isInterstitialReady");
        return DesktopState.getBoolean(STATE + "interstitialReady", false);
    }

    public static void showInterstitialAds() {
        CallLog.record(NAME, "showInterstitialAds");
    }

    public static void showInterstitialAds(boolean flag) {
        CallLog.record(NAME, "showInterstitialAds", flag);
    }

    // Implemented by the native library.
    public static native void onInterstitialShown();
    public static native void onInterstitialDismissed();
}
