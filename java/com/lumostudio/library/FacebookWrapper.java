package com.lumostudio.library;

import com.lumostudio.desktop.CallLog;

/** Desktop stand-in: the social network's sign-in. Every call is recorded in CallLog. */
public final class FacebookWrapper {
    private static final String NAME = "com/lumostudio/library/FacebookWrapper";

    private FacebookWrapper() {}

    public static void login() {
        CallLog.record(NAME, "login");
    }
}
