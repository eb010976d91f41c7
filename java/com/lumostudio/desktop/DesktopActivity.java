package com.lumostudio.desktop;

/**
 * Stands in for the phone's activity, which loads the native library itself: the library's JNI_OnLoad
 * runs, and the native methods of the app's classes resolve in the class loader that loaded it.
 */
public final class DesktopActivity {
    private DesktopActivity() {}

    public static void loadLibrary(String path) {
        prepareFetcher();
        System.load(path);
    }

    /**
     * A phone's process starts with its HTTP stack loaded; here the page fetch's client (its TLS set-up
     * above all) is made on a thread of its own while the app starts, not in the middle of the first fetch.
     * A Java part without the fetch skips it.
     */
    private static void prepareFetcher() {
        Thread thread = new Thread(() -> {
            try {
                Class.forName("com.lumostudio.desktop.PageFetcher");
            } catch (ClassNotFoundException | LinkageError e) {
                // nothing to prepare
            }
        }, "pupiland-prepare-fetch");
        thread.setDaemon(true);
        thread.start();
    }
}
