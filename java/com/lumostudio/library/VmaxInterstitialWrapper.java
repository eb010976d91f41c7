package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;
import com.lumostudio.desktop.DesktopState;

/** Desktop stand-in: full-screen ads of one network; tests set whether one is ready. Every call is recorded in CallLog. */
public final class VmaxInterstitialWrapper {
    private static final String NAME = "com/lumostudio/library/VmaxInterstitialWrapper";
    private static final String STATE = "VmaxInterstitialWrapper.";

    private VmaxInterstitialWrapper() {}

    public static boolean isInterstitialReady() {
        CallLog.record(NAME, "isInterstitialReady");
        return DesktopState.getBoolean(STATE + "interstitialReady", false);
    }

    public static void showInterstitial() {
        CallLog.record(NAME, "showInterstitial");
    }

    public static void showInterstitialMust() {
        CallLog.record(NAME, "showInterstitialMust");
    }

    // Implemented by the native library.
    public static native void onInterstitialShown();
    public static native void onInterstitialDismissed();
}
