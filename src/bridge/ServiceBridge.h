#pragma once

#include <jni.h>

#include <string>

// Analytics, social, notification and play-games services of the app's Java part, exported under plain
// names; nothing in the library calls them. A failed call gives false, 0 or empty text.
extern "C" {
JNIEXPORT void logScreen(const char* name);
// Reported as a screen: the Java method is logScreen.
JNIEXPORT void logEvent(const char* name);
JNIEXPORT void logAction(const char* category, const char* action);
JNIEXPORT void logScreenGA(const char* name);
JNIEXPORT void logEventGA(const char* category, const char* action);
JNIEXPORT void shareFB();
JNIEXPORT void loginFB();
JNIEXPORT void clearAllNotification();
JNIEXPORT void updateNotification(int id, const char* title, const char* message);
JNIEXPORT bool isGPGSignedIn();
JNIEXPORT void GPGOpenLeaderboard();
JNIEXPORT void GPGSubmitScore(int score, const char* leaderboard);
JNIEXPORT std::string GPGGetPlayerName();
JNIEXPORT bool GPGIsScoreLoaded(const char* leaderboard);
JNIEXPORT int GPGGetScore(const char* leaderboard);
}
