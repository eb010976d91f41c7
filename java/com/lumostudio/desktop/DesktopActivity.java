package com.lumostudio.desktop;

/**
 * Stands in for the phone's activity, which loads the native library itself: the library's JNI_OnLoad
 * runs, and the native methods of the app's classes resolve in the class loader that loaded it.
 */
public final class DesktopActivity {
    private DesktopActivity() {}

    public static void loadLibrary(String path) {
        System.load(path);
    }
}
