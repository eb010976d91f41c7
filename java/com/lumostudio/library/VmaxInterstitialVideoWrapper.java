package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;
import com.lumostudio.desktop.DesktopState;

/** Desktop stand-in: video ads; tests set whether one is available. Every call is recorded in CallLog. */
public final class VmaxInterstitialVideoWrapper {
    private static final String NAME = "com/lumostudio/library/VmaxInterstitialVideoWrapper";
    private static final String STATE = "VmaxInterstitialVideoWrapper.";

    private VmaxInterstitialVideoWrapper() {}

    public static void showInterstitialVideo() {
        CallLog.record(NAME, "showInterstitialVideo");
    }

    public static boolean isInterstitialVideoAvailable() {
        CallLog.record(NAME, "isInterstitialVideoAvailable");
        return DesktopState.getBoolean(STATE + "interstitialVideoAvailable", false);
    }
}
