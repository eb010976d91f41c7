package com.bramblegames.tavlo;

import com.lumostudio.desktop.CallLog;

/** Desktop stand-in: a sibling app's activity, reached for sharing. Every call is recorded in CallLog. */
public final class AppActivity {
    private static final String NAME = "com/bramblegames/tavlo/AppActivity";

    private AppActivity() {}

    public static void share() {
        CallLog.record(NAME, "share");
    }
}
