package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;
import com.lumostudio.desktop.DesktopState;

/** Desktop stand-in: banner ads of one network; tests set and read its state. Every call is recorded in CallLog. */
public final class VmaxBannerWrapperNoAPI {
    private static final String NAME = "com/lumostudio/library/VmaxBannerWrapperNoAPI";
    private static final String STATE = "VmaxBannerWrapperNoAPI.";

    private VmaxBannerWrapperNoAPI() {}

    public static void showBanner() {
        CallLog.record(NAME, "showBanner");
        DesktopState.setBoolean(STATE + "bannerShown", true);
    }

    public static void hideBanner() {
        CallLog.record(NAME, "hideBanner");
        DesktopState.setBoolean(STATE + "bannerShown", false);
    }

    public static void changeBannerToTop() {
        CallLog.record(NAME, "changeBannerToTop");
    }

    public static void changeBannerToBottom() {
        CallLog.record(NAME, "changeBannerToBottom");
    }
}
