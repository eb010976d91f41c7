package com.lumostudio.sorell;

import com.lumostudio.desktop.CallLog;

/** Desktop stand-in: the activity's notifications. Every call is recorded in CallLog. */
public final class AppActivity {
    private static final String NAME = "com/lumostudio/sorell/AppActivity";

    private AppActivity() {}

    public static void clearAllNotification() {
        CallLog.record(NAME, "clearAllNotification");
    }

    public static void updateNotification(int id, String title, String message) {
        CallLog.record(NAME, "updateNotification", id, title, message);
    }
}
