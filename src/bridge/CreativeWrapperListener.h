#pragma once

#include <string>

// What the device wrapper of the app's Java part reports. Main thread only: the JNI callbacks queue these.
class CreativeWrapperListener {
  public:
    // A screenshot was copied: a message box shows where it went.
    static void onCopyFileToSDSuccess(const std::string& path);
    // Stops the frame loop and the sound; music is paused only when it plays.
    static void onAppPaused();
    // Restarts the frame loop and the sound, music in every case.
    static void onAppResumed();
};
