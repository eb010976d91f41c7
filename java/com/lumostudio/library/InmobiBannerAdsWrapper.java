package com.lumostudio.library;

/** Desktop stand-in: banner reports of one network (no calls from the library). */
public final class InmobiBannerAdsWrapper {
    private InmobiBannerAdsWrapper() {}

    // Implemented by the native library.
    public static native void onBannerLoaded();
    public static native void onBannerNotLoaded();
}
