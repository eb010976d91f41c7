/*
 * Turns ad-network events from Java into calls of LumoAdsListener on the main thread. Each native
 * method ignores its JNI arguments and passes one listener member to the queue helper, so the Java
 * thread returns without waiting for the listener's work. Events of the same kind from different
 * networks end in the same member, which isn't told which network reported.
 */
#include "bridge/AdNetworkCallbacks.h"

#include "ads/LumoAdsListener.h"
#include "platform/MainThreadQueue.h"

namespace {
// The facade's state and its Java calls belong to the main thread.
void queue(void (*member)()) {
    // A plain function pointer carries no captured data, so nothing tied to the Java thread, such
    // as its JNIEnv, outlives the native call. A member that took arguments would not fit this
    // helper.
    engine::MainThreadQueue::instance().post(member);
}
} // namespace

// This wrapper has its network's name inside the method name, unlike the other five. The symbol
// must repeat the Java spelling exactly, or the VM can't find it by name.
void Java_com_lumostudio_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown(JNIEnv*, jclass) {
    queue(LumoAdsListener::onInterstitialShown);
}
void Java_com_lumostudio_library_AdMobInterstitialAdsWrapper_onInterstitialShown(JNIEnv*, jclass) {
    queue(LumoAdsListener::onInterstitialShown);
}
void Java_com_lumostudio_library_VmaxInterstitialWrapper_onInterstitialShown(JNIEnv*, jclass) {
    queue(LumoAdsListener::onInterstitialShown);
}
void Java_com_lumostudio_library_ChartboostWrapper_onInterstitialShown(JNIEnv*, jclass) {
    queue(LumoAdsListener::onInterstitialShown);
}
void Java_com_lumostudio_library_InmobiInterstitialAdsWrapper_onInterstitialShown(JNIEnv*, jclass) {
    queue(LumoAdsListener::onInterstitialShown);
}
void Java_com_lumostudio_library_KidozInterstitialAdsWrapper_onInterstitialShown(JNIEnv*, jclass) {
    queue(LumoAdsListener::onInterstitialShown);
}
// Dismissals mirror the shown reports: the same six wrappers, with this one again spelled
// differently. A network added to one group needs its entry in the other too.
void Java_com_lumostudio_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed(JNIEnv*, jclass) {
    queue(LumoAdsListener::onInterstitialDismissed);
}
void Java_com_lumostudio_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed(JNIEnv*, jclass) {
    queue(LumoAdsListener::onInterstitialDismissed);
}
void Java_com_lumostudio_library_VmaxInterstitialWrapper_onInterstitialDismissed(JNIEnv*, jclass) {
    queue(LumoAdsListener::onInterstitialDismissed);
}
void Java_com_lumostudio_library_ChartboostWrapper_onInterstitialDismissed(JNIEnv*, jclass) {
    queue(LumoAdsListener::onInterstitialDismissed);
}
void Java_com_lumostudio_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed(JNIEnv*, jclass) {
    queue(LumoAdsListener::onInterstitialDismissed);
}
void Java_com_lumostudio_library_KidozInterstitialAdsWrapper_onInterstitialDismissed(JNIEnv*, jclass) {
    queue(LumoAdsListener::onInterstitialDismissed);
}
// Banner results come from three wrappers, each with a loaded and a not-loaded report.
void Java_com_lumostudio_library_AdMobBannerWrapper_onBannerLoaded(JNIEnv*, jclass) {
    queue(LumoAdsListener::onBannerLoaded);
}
void Java_com_lumostudio_library_InmobiBannerAdsWrapper_onBannerLoaded(JNIEnv*, jclass) {
    queue(LumoAdsListener::onBannerLoaded);
}
void Java_com_lumostudio_library_KidozBannerWrapper_onBannerLoaded(JNIEnv*, jclass) {
    queue(LumoAdsListener::onBannerLoaded);
}
// Java says not loaded where the listener says failed to load; both name the same event. No reason
// for the failure is passed on.
void Java_com_lumostudio_library_AdMobBannerWrapper_onBannerNotLoaded(JNIEnv*, jclass) {
    queue(LumoAdsListener::onBannerFailedToLoad);
}
void Java_com_lumostudio_library_InmobiBannerAdsWrapper_onBannerNotLoaded(JNIEnv*, jclass) {
    queue(LumoAdsListener::onBannerFailedToLoad);
}
void Java_com_lumostudio_library_KidozBannerWrapper_onBannerNotLoaded(JNIEnv*, jclass) {
    queue(LumoAdsListener::onBannerFailedToLoad);
}
