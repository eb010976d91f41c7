#pragma once

#include <jni.h>

#include <string>

// Device services of the app's Java part (com/lumostudio/wrapper/CreativeWrapper), exported under plain
// names. Each makes one static Java call; a failed call gives false, 0, 0.0 or empty text.
extern "C" {
JNIEXPORT bool isInternetAvailable();
JNIEXPORT void showRate();
JNIEXPORT void showMore();
JNIEXPORT void showMail();
JNIEXPORT void openOtherApps(const char* packageName);
// Blocks until the Java part has fetched the page: never on the main thread.
JNIEXPORT std::string getStringFromURL(const char* url);
JNIEXPORT std::string getPackageName();
JNIEXPORT bool isTablet();
JNIEXPORT std::string getUUID();
JNIEXPORT std::string getCountry();
JNIEXPORT void displayToast(const char* message, int duration);
JNIEXPORT void copyScreenshot(const char* sourcePath, const char* fileName);
// The Java part's network test, not a banner query.
JNIEXPORT bool isBannerLoaded();
JNIEXPORT bool isAppInstalled(const char* packageName);
JNIEXPORT void showLoadingDialog(const char* title, const char* message);
JNIEXPORT void hideLoadingDialog();
JNIEXPORT int getVersionSDK();
JNIEXPORT double getAvailableMemory();
JNIEXPORT int getDeviceCapabilityCode();
JNIEXPORT void showDialogUpdate(bool force);
JNIEXPORT void exitApp();
}
