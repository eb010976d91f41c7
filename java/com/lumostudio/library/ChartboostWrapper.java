package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;

/** Desktop stand-in: cross-promotion and full-screen ads of one network. Every call is recorded in CallLog. */
public final class ChartboostWrapper {
    private static final String NAME = "com/lumostudio/library/ChartboostWrapper";

    private ChartboostWrapper() {}

    public static void showCrossInterstitial() {
        CallLog.record(NAME, "showCrossInterstitial");
    }

    public static void showInterstitialID() {
        CallLog.record(NAME, "showInterstitialID");
    }

    public static void showInterstitialEN() {
        CallLog.record(NAME, "showInterstitialEN");
    }

    // Implemented by the native library.
    public static native void onInterstitialShown();
    public static native void onInterstitialDismissed();
}
