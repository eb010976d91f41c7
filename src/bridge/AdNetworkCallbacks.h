/*
 * Declares the symbols through which the VM reaches the ad callbacks, named by the JNI rule of
 * package, class and method joined with underscores. They fall into four groups: interstitial
 * shown, interstitial dismissed, banner loaded and banner not loaded. Both the names and the
 * parameter lists are a contract with the Java wrappers, so a change on one side needs the same
 * change on the other.
 */
#pragma once

#include <jni.h>

// Native methods of the ad-network wrappers of the app's Java part. They arrive on a Java thread and queue
// the listener's member for the main thread's next frame.
extern "C" {
// Read the name as the static method onAmazonInterstitialShown of
// com.lumostudio.library.AmazonInterstitialAdsWrapper. C linkage keeps the compiler from mangling
// it and JNIEXPORT keeps it visible in the library; the VM's lookup by name needs both.
JNIEXPORT void JNICALL
Java_com_lumostudio_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_lumostudio_library_AdMobInterstitialAdsWrapper_onInterstitialShown(JNIEnv*,
                                                                                                   jclass);
JNIEXPORT void JNICALL Java_com_lumostudio_library_VmaxInterstitialWrapper_onInterstitialShown(JNIEnv*,
                                                                                               jclass);
// The jclass parameter marks a static native method; an instance method would receive a jobject
// there.
JNIEXPORT void JNICALL Java_com_lumostudio_library_ChartboostWrapper_onInterstitialShown(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_lumostudio_library_InmobiInterstitialAdsWrapper_onInterstitialShown(JNIEnv*,
                                                                                                    jclass);
JNIEXPORT void JNICALL Java_com_lumostudio_library_KidozInterstitialAdsWrapper_onInterstitialShown(JNIEnv*,
                                                                                                   jclass);
// One dismissal entry for each of the six wrappers that report a shown interstitial.
JNIEXPORT void JNICALL
Java_com_lumostudio_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed(JNIEnv*, jclass);
JNIEXPORT void JNICALL
Java_com_lumostudio_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_lumostudio_library_VmaxInterstitialWrapper_onInterstitialDismissed(JNIEnv*,
                                                                                                   jclass);
JNIEXPORT void JNICALL Java_com_lumostudio_library_ChartboostWrapper_onInterstitialDismissed(JNIEnv*, jclass);
JNIEXPORT void JNICALL
Java_com_lumostudio_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed(JNIEnv*, jclass);
JNIEXPORT void JNICALL
Java_com_lumostudio_library_KidozInterstitialAdsWrapper_onInterstitialDismissed(JNIEnv*, jclass);
// The banner reports take no arguments, so neither a size nor an error code crosses from Java
// here.
JNIEXPORT void JNICALL Java_com_lumostudio_library_AdMobBannerWrapper_onBannerLoaded(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_lumostudio_library_InmobiBannerAdsWrapper_onBannerLoaded(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_lumostudio_library_KidozBannerWrapper_onBannerLoaded(JNIEnv*, jclass);
// The failure counterparts of the three loaded reports, from the same wrappers.
JNIEXPORT void JNICALL Java_com_lumostudio_library_AdMobBannerWrapper_onBannerNotLoaded(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_lumostudio_library_InmobiBannerAdsWrapper_onBannerNotLoaded(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_lumostudio_library_KidozBannerWrapper_onBannerNotLoaded(JNIEnv*, jclass);
}
