package com.lumostudio.library;

/** Desktop stand-in: full-screen reports of one network (no calls from the library). */
public final class AmazonInterstitialAdsWrapper {
    private AmazonInterstitialAdsWrapper() {}

    // Implemented by the native library.
    public static native void onAmazonInterstitialShown();
    public static native void onAmazonInterstitialDismissed();
}
