/*
 * Carries out the device wrapper's reports, driving the frame loop and the sound directly.
 */
#include "bridge/CreativeWrapperListener.h"

#include "common/LumoAudio.h"
#include "director/Director.h"
#include "platform/MessageBox.h"

void CreativeWrapperListener::onCopyFileToSDSuccess(const std::string& path) {
    // The path is the message as it came, never a format.
    engine::MessageBox::show(path, "Screenshot Captured");
}

void CreativeWrapperListener::onAppPaused() {
    engine::Director::getInstance()->stopAnimation();
    LumoAudio::pauseAllEffects();
    // Whether music was playing isn't recorded here, so onAppResumed has nothing to consult and
    // asks for the music each time.
    if (LumoAudio::isBackgroundMusicPlaying()) LumoAudio::pauseBackgroundMusic();
}

void CreativeWrapperListener::onAppResumed() {
    engine::Director::getInstance()->startAnimation();
    LumoAudio::resumeAllEffects();
    LumoAudio::resumeBackgroundMusic();
}
