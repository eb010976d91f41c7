package com.lumostudio.desktop;

import java.nio.charset.StandardCharsets;

/** Fires the native callbacks from a Java thread of their own, as the phone's Java part would. */
public final class CallbackFirer {
    private CallbackFirer() {}

    /**
     * Runs the callback named "class.method" (class in JNI form) on a new thread and waits for it to return.
     * The argument, UTF-8 bytes, is passed to callbacks that take a text. Returns empty text, or the error.
     */
    public static String fire(String name, byte[] argumentUtf8) throws InterruptedException {
        String argument = argumentUtf8 == null ? null : new String(argumentUtf8, StandardCharsets.UTF_8);
        Runnable callback = callbackFor(name, argument);
        if (callback == null) return "unknown callback " + name;
        String[] error = {""};
        Thread thread = new Thread(() -> {
            try {
                callback.run();
            } catch (Throwable t) {
                error[0] = t.toString();
            }
        }, "java-callback");
        thread.start();
        thread.join();
        return error[0];
    }

    private static Runnable callbackFor(String name, String argument) {
        switch (name) {
        case "com/lumostudio/wrapper/CreativeWrapper.onCopyFileToSDSuccess":
            return () -> com.lumostudio.wrapper.CreativeWrapper.onCopyFileToSDSuccess(argument);
        case "com/lumostudio/wrapper/CreativeWrapper.onAppPaused":
            return () -> com.lumostudio.wrapper.CreativeWrapper.onAppPaused();
        case "com/lumostudio/wrapper/CreativeWrapper.onAppResumed":
            return () -> com.lumostudio.wrapper.CreativeWrapper.onAppResumed();
        case "com/lumostudio/library/AdMobBannerWrapper.onBannerLoaded":
            return () -> com.lumostudio.library.AdMobBannerWrapper.onBannerLoaded();
        case "com/lumostudio/library/AdMobBannerWrapper.onBannerNotLoaded":
            return () -> com.lumostudio.library.AdMobBannerWrapper.onBannerNotLoaded();
        case "com/lumostudio/library/KidozBannerWrapper.onBannerLoaded":
            return () -> com.lumostudio.library.KidozBannerWrapper.onBannerLoaded();
        case "com/lumostudio/library/KidozBannerWrapper.onBannerNotLoaded":
            return () -> com.lumostudio.library.KidozBannerWrapper.onBannerNotLoaded();
        case "com/lumostudio/library/InmobiBannerAdsWrapper.onBannerLoaded":
            return () -> com.lumostudio.library.InmobiBannerAdsWrapper.onBannerLoaded();
        case "com/lumostudio/library/InmobiBannerAdsWrapper.onBannerNotLoaded":
            return () -> com.lumostudio.library.InmobiBannerAdsWrapper.onBannerNotLoaded();
        case "com/lumostudio/library/AdMobInterstitialAdsWrapper.onInterstitialShown":
            return () -> com.lumostudio.library.AdMobInterstitialAdsWrapper.onInterstitialShown();
        case "com/lumostudio/library/AdMobInterstitialAdsWrapper.onInterstitialDismissed":
            return () -> com.lumostudio.library.AdMobInterstitialAdsWrapper.onInterstitialDismissed();
        case "com/lumostudio/library/KidozInterstitialAdsWrapper.onInterstitialShown":
            return () -> com.lumostudio.library.KidozInterstitialAdsWrapper.onInterstitialShown();
        case "com/lumostudio/library/KidozInterstitialAdsWrapper.onInterstitialDismissed":
            return () -> com.lumostudio.library.KidozInterstitialAdsWrapper.onInterstitialDismissed();
        case "com/lumostudio/library/VmaxInterstitialWrapper.onInterstitialShown":
            return () -> com.lumostudio.library.VmaxInterstitialWrapper.onInterstitialShown();
        case "com/lumostudio/library/VmaxInterstitialWrapper.onInterstitialDismissed":
            return () -> com.lumostudio.library.VmaxInterstitialWrapper.onInterstitialDismissed();
        case "com/lumostudio/library/AmazonInterstitialAdsWrapper.onAmazonInterstitialShown":
            return () -> com.lumostudio.library.AmazonInterstitialAdsWrapper.onAmazonInterstitialShown();
        case "com/lumostudio/library/AmazonInterstitialAdsWrapper.onAmazonInterstitialDismissed":
            return () -> com.lumostudio.library.AmazonInterstitialAdsWrapper.onAmazonInterstitialDismissed();
        case "com/lumostudio/library/InmobiInterstitialAdsWrapper.onInterstitialShown":
            return () -> com.lumostudio.library.InmobiInterstitialAdsWrapper.onInterstitialShown();
        case "com/lumostudio/library/InmobiInterstitialAdsWrapper.onInterstitialDismissed":
            return () -> com.lumostudio.library.InmobiInterstitialAdsWrapper.onInterstitialDismissed();
        case "com/lumostudio/library/ChartboostWrapper.onInterstitialShown":
            return () -> com.lumostudio.library.ChartboostWrapper.onInterstitialShown();
        case "com/lumostudio/library/ChartboostWrapper.onInterstitialDismissed":
            return () -> com.lumostudio.library.ChartboostWrapper.onInterstitialDismissed();
        default:
            return null;
        }
    }
}
