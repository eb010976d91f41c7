package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;

/** Desktop stand-in: a second analytics service. Every call is recorded in CallLog. */
public final class AnalyticsWrapper {
    private static final String NAME = "com/lumostudio/library/AnalyticsWrapper";

    private AnalyticsWrapper() {}

    public static void logScreen(String name) {
        CallLog.record(NAME, "logScreen", name);
    }

    public static void logEvent(String category, String action) {
        CallLog.record(NAME, "logEvent", category, action);
    }
}
