package com.lumostudio.desktop;

/**
 * Run once at build time with the VM's class-archive option: it loads what a run's Java calls load (the
 * page fetch's HTTP client the most), so that the desktop's VM maps those classes ready-made at start
 * instead of loading them one by one in the middle of a run.
 */
public final class ClassArchiveWarmUp {
    private ClassArchiveWarmUp() {}

    /** The one argument is an address on this machine that answers nothing. */
    public static void main(String[] args) {
        PageFetcher.fetch(args[0]);
        CallLog.record("com/lumostudio/desktop/ClassArchiveWarmUp", "main", args[0]);
        CallLog.drainUtf8();
        DesktopState.getBoolean("internet", true);
    }
}
