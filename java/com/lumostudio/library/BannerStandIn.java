package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;
import com.lumostudio.desktop.DesktopState;

/**
 * What the banner stand-ins share: every call recorded in CallLog under the wrapper's class name, the shown
 * and ready flags in DesktopState under the wrapper's name, which tests set and read.
 */
final class BannerStandIn {
    private final String className;
    private final String state;

    BannerStandIn(String wrapper) {
        className = "com/lumostudio/library/" + wrapper;
        state = wrapper + ".";
    }

    void show() {
        CallLog.record(className, "showBanner");
        DesktopState.setBoolean(state + "bannerShown", true);
    }

    void hide() {
        CallLog.record(className, "hideBanner");
        DesktopState.setBoolean(state + "bannerShown", false);
    }

    boolean isReady() {
        CallLog.record(className, "isBannerReady");
        return DesktopState.getBoolean(state + "bannerReady", false);
    }

    void record(String method, Object... args) {
        CallLog.record(className, method, args);
    }
}
