/*
 * Exposes analytics, social, notification and play-games calls as plain C names over static Java
 * methods. The constants pick among six Java classes from different packages, and no state is kept
 * between calls. With C linkage these names can't be overloaded and must be unique in the library.
 */
#include "bridge/ServiceBridge.h"

#include "platform/JniHelper.h"

using engine::JniHelper;

namespace {
constexpr const char* FIREBASE = "com/lumostudio/library/FirebaseWrapper";
constexpr const char* ANALYTICS = "com/lumostudio/library/AnalyticsWrapper";
constexpr const char* SHARING_ACTIVITY = "com/bramblegames/tavlo/AppActivity";
constexpr const char* FACEBOOK = "com/lumostudio/library/FacebookWrapper";
constexpr const char* APP_ACTIVITY = "com/lumostudio/sorell/AppActivity";
constexpr const char* PLAY_GAMES = "com/lumostudio/wrapper/CreativePlayGames";
} // namespace

void logScreen(const char* name) {
    // Unlike LumoAnalytics::logScreen, the pointer goes on as it came, with no replacement for
    // null and no debug line.
    JniHelper::callStatic<void>(FIREBASE, "logScreen", name);
}
void logEvent(const char* name) {
    JniHelper::callStatic<void>(FIREBASE, "logScreen", name);
}
void logAction(const char* category, const char* action) {
    // Reaches the same Java method as LumoAnalytics::logAction.
    JniHelper::callStatic<void>(FIREBASE, "logEvent", category, action);
}
// The GA pair goes to a separate wrapper, so a report sent here doesn't reach the one above.
void logScreenGA(const char* name) {
    JniHelper::callStatic<void>(ANALYTICS, "logScreen", name);
}
void logEventGA(const char* category, const char* action) {
    JniHelper::callStatic<void>(ANALYTICS, "logEvent", category, action);
}
void shareFB() {
    JniHelper::callStatic<void>(SHARING_ACTIVITY, "share");
}
void loginFB() {
    JniHelper::callStatic<void>(FACEBOOK, "login");
}
void clearAllNotification() {
    JniHelper::callStatic<void>(APP_ACTIVITY, "clearAllNotification");
}
void updateNotification(int id, const char* title, const char* message) {
    JniHelper::callStatic<void>(APP_ACTIVITY, "updateNotification", id, title, message);
}
bool isGPGSignedIn() {
    return JniHelper::callStatic<bool>(PLAY_GAMES, "getSignedInGPGS");
}
void GPGOpenLeaderboard() {
    // Despite its get name, the Java method is called for its effect and returns nothing here.
    JniHelper::callStatic<void>(PLAY_GAMES, "getLeaderboardGPGS");
}
void GPGSubmitScore(int score, const char* leaderboard) {
    JniHelper::callStatic<void>(PLAY_GAMES, "submitScoreGPGS", score, leaderboard);
}
std::string GPGGetPlayerName() {
    return JniHelper::callStatic<std::string>(PLAY_GAMES, "getPlayerNameGPGS");
}
bool GPGIsScoreLoaded(const char* leaderboard) {
    return JniHelper::callStatic<bool>(PLAY_GAMES, "isScoreLoaded", leaderboard);
}
int GPGGetScore(const char* leaderboard) {
    // A failed call also gives 0, which looks like a real score of 0; GPGIsScoreLoaded for the
    // same leaderboard helps to tell them apart.
    return JniHelper::callStatic<int>(PLAY_GAMES, "getScore", leaderboard);
}
