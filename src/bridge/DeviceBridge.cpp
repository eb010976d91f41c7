/*
 * Offers device services as plain C names, each passing its arguments straight to one static
 * method of the same Java class. The template argument states the result type, which has to agree
 * with what the Java method returns. Nothing is cached, so every query crosses into Java again.
 */
#include "bridge/DeviceBridge.h"

#include "platform/JniHelper.h"

using engine::JniHelper;

namespace {
constexpr const char* WRAPPER = "com/lumostudio/wrapper/CreativeWrapper";
}

bool isInternetAvailable() {
    return JniHelper::callStatic<bool>(WRAPPER, "hasInternetAccess");
}
void showRate() {
    JniHelper::callStatic<void>(WRAPPER, "showRate");
}
void showMore() {
    JniHelper::callStatic<void>(WRAPPER, "showMore");
}
void showMail() {
    JniHelper::callStatic<void>(WRAPPER, "showMail");
}
void openOtherApps(const char* packageName) {
    // The Java name is singular, openOtherApp, although this function's name is plural.
    JniHelper::callStatic<void>(WRAPPER, "openOtherApp", packageName);
}
std::string getStringFromURL(const char* url) {
    // The std::string comes back by value even though the name has C linkage, so only C++ callers
    // can use it.
    return JniHelper::callStatic<std::string>(WRAPPER, "getStringFromURL", url);
}
std::string getPackageName() {
    return JniHelper::callStatic<std::string>(WRAPPER, "getPackageName");
}
bool isTablet() {
    return JniHelper::callStatic<bool>(WRAPPER, "isTablet");
}
std::string getUUID() {
    return JniHelper::callStatic<std::string>(WRAPPER, "getUUID");
}
std::string getCountry() {
    return JniHelper::callStatic<std::string>(WRAPPER, "getCountry");
}
void displayToast(const char* message, int duration) {
    // The duration is handed on unchanged; its meaning is decided by the Java method.
    JniHelper::callStatic<void>(WRAPPER, "showToast", message, duration);
}
void copyScreenshot(const char* sourcePath, const char* fileName) {
    // No result returns here. Success is reported later through the wrapper's
    // onCopyFileToSDSuccess callback, which shows the message box.
    JniHelper::callStatic<void>(WRAPPER, "copyFileToSD", sourcePath, fileName);
}
bool isBannerLoaded() {
    // The same Java query as isInternetAvailable, so the two answer alike.
    return JniHelper::callStatic<bool>(WRAPPER, "hasInternetAccess");
}
bool isAppInstalled(const char* packageName) {
    return JniHelper::callStatic<bool>(WRAPPER, "isAppInstalled", packageName);
}
void showLoadingDialog(const char* title, const char* message) {
    JniHelper::callStatic<void>(WRAPPER, "showLoadingDialog", title, message);
}
void hideLoadingDialog() {
    JniHelper::callStatic<void>(WRAPPER, "hideLoadingDialog");
}
int getVersionSDK() {
    return JniHelper::callStatic<int>(WRAPPER, "getVersionSDK");
}
double getAvailableMemory() {
    return JniHelper::callStatic<double>(WRAPPER, "getAvailableMemory");
}
int getDeviceCapabilityCode() {
    return JniHelper::callStatic<int>(WRAPPER, "getDeviceCapabilityCode");
}
void showDialogUpdate(bool force) {
    JniHelper::callStatic<void>(WRAPPER, "showDialogUpdate", force);
}
void exitApp() {
    JniHelper::callStaticVoidMethod(WRAPPER, "exit");
}
