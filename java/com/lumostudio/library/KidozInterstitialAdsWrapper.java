package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;
import com.lumostudio.desktop.DesktopState;

/** Desktop stand-in: full-screen ads of one network; tests set whether one is ready. Every call is recorded in CallLog. */
public final class KidozInterstitialAdsWrapper {
    private static final String NAME = "com/lumostudio/library/KidozInterstitialAdsWrapper";
    private static final String STATE = "KidozInterstitialAdsWrapper.";

    private KidozInterstitialAdsWrapper() {}

    public static boolean isInterstitialReady() {
        CallLog.record(NAME, "isInterstitialReady");
        return DesktopState.getBoolean(STATE + "interstitialReady", false);
    }

    public static void showInterstitialAds(boolean flag) {
        CallLog.record(NAME, "showInterstitialAds", flag);
    }

    // Implemented by the native library.
    public static native void onInterstitialShown();
    public static native void onInterstitialDismissed();
}
