package com.lumostudio.wrapper;

import com.lumostudio.desktop.CallLog;
import com.lumostudio.desktop.DesktopState;
import com.lumostudio.desktop.PageFetcher;

/** Desktop stand-in: the device services of the phone's Java part. Every call is recorded in CallLog. */
public final class CreativeWrapper {
    private static final String NAME = "com/lumostudio/wrapper/CreativeWrapper";

    private CreativeWrapper() {}

    public static boolean hasInternetAccess() {
        CallLog.record(NAME, "hasInternetAccess");
        return DesktopState.getBoolean("internet", true);
    }

    public static void showRate() {
        CallLog.record(NAME, "showRate");
    }

    public static void showMore() {
        CallLog.record(NAME, "showMore");
    }

    public static void showMail() {
        CallLog.record(NAME, "showMail");
    }

    public static void openOtherApp(String packageName) {
        CallLog.record(NAME, "openOtherApp", packageName);
    }

    public static String getStringFromURL(String url) {
        CallLog.record(NAME, "getStringFromURL", url);
        return PageFetcher.fetch(url);
    }

    public static String getPackageName() {
        CallLog.record(NAME, "getPackageName");
        return DesktopState.get("packageName", "com.lumostudio.pupiland");
    }

    public static boolean isTablet() {
        CallLog.record(NAME, "isTablet");
        return DesktopState.getBoolean("tablet", false);
    }

    public static String getUUID() {
        CallLog.record(NAME, "getUUID");
        return DesktopState.get("uuid", "00000000-0000-0000-0000-000000000000");
    }

    public static String getCountry() {
        CallLog.record(NAME, "getCountry");
        return DesktopState.get("country", "ID");
    }

    public static void showToast(String message, int duration) {
        CallLog.record(NAME, "showToast", message, duration);
    }

    public static void copyFileToSD(String sourcePath, String fileName) {
        CallLog.record(NAME, "copyFileToSD", sourcePath, fileName);
    }

    public static boolean isAppInstalled(String packageName) {
        CallLog.record(NAME, "isAppInstalled", packageName);
        return ("," + DesktopState.get("installedApps", "") + ",").contains("," + packageName + ",");
    }

    public static void showLoadingDialog(String title, String message) {
        CallLog.record(NAME, "showLoadingDialog", title, message);
    }

    public static void hideLoadingDialog() {
        CallLog.record(NAME, "hideLoadingDialog");
    }

    public static int getVersionSDK() {
        CallLog.record(NAME, "getVersionSDK");
        return DesktopState.getInt("versionSDK", 0);
    }

    public static float getAvailableMemory() {
        CallLog.record(NAME, "getAvailableMemory");
        return DesktopState.getFloat("availableMemory", 0f);
    }

    public static int getDeviceCapabilityCode() {
        CallLog.record(NAME, "getDeviceCapabilityCode");
        return DesktopState.getInt("deviceCapabilityCode", 0);
    }

    public static void showDialogUpdate(boolean force) {
        CallLog.record(NAME, "showDialogUpdate", force);
    }

    public static void exit() {
        // The desktop host ends itself; the VM must not take the process with it.
        CallLog.record(NAME, "exit");
    }

    // Implemented by the native library.
    public static native void onCopyFileToSDSuccess(String path);
    public static native void onAppPaused();
    public static native void onAppResumed();
}
