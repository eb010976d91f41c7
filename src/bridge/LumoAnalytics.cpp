/*
 * Writes each analytics report to the debug log and then hands it to the Java wrapper. The log
 * line comes first, so the attempt is on record even when the Java call fails.
 */
#include "bridge/LumoAnalytics.h"

#include "base/Log.h"
#include "platform/JniHelper.h"

using engine::JniHelper;

namespace {
constexpr const char* FIREBASE = "com/lumostudio/library/FirebaseWrapper";
constexpr const char* TAG = "analytics";

// A null text passed to %s is undefined behaviour, so null becomes empty text before it reaches
// the log or Java.
const char* orEmpty(const char* text) {
    return text ? text : "";
}
} // namespace

void LumoAnalytics::logScreen(const char* name) {
    engine::log::printf(engine::LogPriority::Debug, TAG, "screen %s", orEmpty(name));
    JniHelper::callStatic<void>(FIREBASE, "logScreen", orEmpty(name));
}

void LumoAnalytics::logAction(const char* category, const char* action) {
    engine::log::printf(engine::LogPriority::Debug, TAG, "action %s / %s", orEmpty(category),
                        orEmpty(action));
    // Names cross over here: an action goes to Java's logEvent, while this class's own logEvent
    // goes to logCustom.
    JniHelper::callStatic<void>(FIREBASE, "logEvent", orEmpty(category), orEmpty(action));
}

void LumoAnalytics::logEvent(const std::string& name) {
    engine::log::printf(engine::LogPriority::Debug, TAG, "event %s", name.c_str());
    JniHelper::callStatic<void>(FIREBASE, "logCustom", name);
}

void LumoAnalytics::addEvent(const std::string& key, const std::string& value) {
    engine::log::printf(engine::LogPriority::Debug, TAG, "bundle %s = %s", key.c_str(), value.c_str());
    JniHelper::callStatic<void>(FIREBASE, "addToBundle", key, value);
}

// The value stays an int on its way to Java instead of becoming text.
void LumoAnalytics::addEvent(const std::string& key, int value) {
    engine::log::printf(engine::LogPriority::Debug, TAG, "bundle %s = %d", key.c_str(), value);
    JniHelper::callStatic<void>(FIREBASE, "addToBundle", key, value);
}
