package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;
import com.lumostudio.desktop.DesktopState;

/** Desktop stand-in: triggered ads; tests set whether one is ready. Every call is recorded in CallLog. */
public final class AdMobTriggeredAdsWrapper {
    private static final String NAME = "com/lumostudio/library/AdMobTriggeredAdsWrapper";
    private static final String STATE = "AdMobTriggeredAdsWrapper.";

    private AdMobTriggeredAdsWrapper() {}

    public static boolean isTriggeredAdsReady() {
        CallLog.record(NAME, "isTriggeredAdsReady");
        return DesktopState.getBoolean(STATE + "triggeredAdsReady", false);
    }

    public static void showTriggeredAds() {
        CallLog.record(NAME, "showTriggeredAds");
    }
}
