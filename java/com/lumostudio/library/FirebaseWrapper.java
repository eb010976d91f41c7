package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;

/** Desktop stand-in: the analytics service. Every call is recorded in CallLog. */
public final class FirebaseWrapper {
    private static final String NAME = "com/lumostudio/library/FirebaseWrapper";

    private FirebaseWrapper() {}

    public static void logScreen(String name) {
        CallLog.record(NAME, "logScreen", name);
    }

    public static void logEvent(String category, String action) {
        CallLog.record(NAME, "logEvent", category, action);
    }

    public static void logCustom(String name) {
        CallLog.record(NAME, "logCustom", name);
    }

    public static void addToBundle(String key, String value) {
        CallLog.record(NAME, "addToBundle", key, value);
    }

    public static void addToBundle(String key, int value) {
        CallLog.record(NAME, "addToBundle", key, value);
    }
}
