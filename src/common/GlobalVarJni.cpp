/*
 * Passes requests to the device bridge, the application object or the engine. Bridge calls turn
 * std::string arguments into C strings and hand any result back as it comes. Requests to the
 * application object first check that there is one; otherwise they log a warning and give up, with
 * empty text where a value is due.
 */
#include "common/GlobalVar.h"

#include "base/Log.h"
#include "bridge/DeviceBridge.h"
#include "common/BuildSettings.h"
#include "director/Director.h"
#include "platform/Application.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"

void GlobalVar::jniShowRate() {
    showRate();
}
void GlobalVar::jniShowMore() {
    showMore();
}
void GlobalVar::jniShowMail() {
    showMail();
}
bool GlobalVar::jniIsTablet() {
    return isTablet();
}
bool GlobalVar::jniHasInternet() {
    return isInternetAvailable();
}
std::string GlobalVar::jniGetStringFromURL(const std::string& url) {
    return getStringFromURL(url.c_str());
}
std::string GlobalVar::jniGetPackageName() {
    return getPackageName();
}
void GlobalVar::jniOpenOtherApps(const std::string& packageName) {
    openOtherApps(packageName.c_str());
}

void GlobalVar::jniShowUrl(const std::string& url) {
    auto* app = engine::Application::getInstance();
    if (!app) {
        engine::log::write(engine::LogPriority::Warn, "GlobalVar", "no application object to open " + url);
        return;
    }
    app->openURL(url);
}

// The address comes from the build settings, and jniShowUrl covers the case of no application
// object.
void GlobalVar::jniShowFB() {
    jniShowUrl(BuildSettings::get(BuildSettings::Key::SocialPageUrl));
}

std::string GlobalVar::jniGetVersion() {
    auto* app = engine::Application::getInstance();
    if (!app) {
        engine::log::write(engine::LogPriority::Warn, "GlobalVar", "no application object: no version");
        return {};
    }
    return app->getVersion();
}

void GlobalVar::jniExitApp() {
    engine::AudioEngine::getInstance()->end();
    engine::Director::getInstance()->end();
}

std::string GlobalVar::jniGetUUID() {
    return getUUID();
}
std::string GlobalVar::jniGetCountry() {
    return getCountry();
}
void GlobalVar::jniDisplayToast(const std::string& message, int duration) {
    displayToast(message.c_str(), duration);
}

// The bridge gets both the full source path and the bare name. fileName is appended to the
// writable path as it stands, so it has to be relative to that folder.
void GlobalVar::jniCopyScreenshot(const std::string& fileName) {
    std::string source = engine::FileUtils::getInstance()->getWritablePath() + fileName;
    copyScreenshot(source.c_str(), fileName.c_str());
}
