package com.lumostudio.library;

/** Desktop stand-in: full-screen reports of one network (no calls from the library). */
public final class InmobiInterstitialAdsWrapper {
    private InmobiInterstitialAdsWrapper() {}

    // Implemented by the native library.
    public static native void onInterstitialShown();
    public static native void onInterstitialDismissed();
}
