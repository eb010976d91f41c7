#pragma once

#include "platform/Application.h"

// The one application object: the engine calls its steps at launch, on the way to the background and
// back. Private inheritance keeps the engine's interface off the app's own surface.
class StoryApp : private engine::Application {
  public:
    StoryApp();
    ~StoryApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    // For tests: the music was playing when the app left the screen and comes back on return.
    bool musicWasPlaying() const { return _musicWasPlaying; }
    // The object the start hook keeps; null before the hook ran.
    static StoryApp* current();
    // How many application objects exist; the start hook keeps it at one.
    static int liveCount();

  private:
    bool _musicWasPlaying = false;
};
