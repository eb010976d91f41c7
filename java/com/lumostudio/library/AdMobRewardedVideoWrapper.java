package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;
import com.lumostudio.desktop.DesktopState;

/** Desktop stand-in: rewarded videos; tests set whether one is loaded. Every call is recorded in CallLog. */
public final class AdMobRewardedVideoWrapper {
    private static final String NAME = "com/lumostudio/library/AdMobRewardedVideoWrapper";
    private static final String STATE = "AdMobRewardedVideoWrapper.";

    private AdMobRewardedVideoWrapper() {}

    public static boolean isRewardedVideoLoaded() {
        CallLog.record(NAME, "isRewardedVideoLoaded");
        return DesktopState.getBoolean(STATE + "rewardedVideoLoaded", false);
    }

    public static void showRewardedVideo() {
        CallLog.record(NAME, "showRewardedVideo");
    }
}
