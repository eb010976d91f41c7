#pragma once

#include <string>

// Screen views and user actions for the analytics service of the app's Java part
// (com/lumostudio/library/FirebaseWrapper). Nothing is kept here: each member is one Java call, and a
// failed one goes unreported but for its log line. Each also writes a debug line under "analytics".
class LumoAnalytics {
  public:
    static void logScreen(const char* name);
    static void logAction(const char* category, const char* action);
    static void logEvent(const std::string& name);
    static void addEvent(const std::string& key, const std::string& value);
    static void addEvent(const std::string& key, int value);
};
