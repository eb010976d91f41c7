/*
 * Puts the app's sound rules in front of the audio engine. A request to play or preload turns the
 * bare name into a file name in a stack buffer, and is dropped if the node now acting belongs to a
 * screen that is leaving. playEffect also obeys the user's effect switch, whereas
 * playBackgroundMusic leaves the music switch to its caller. Stop, pause and resume requests pass
 * through without these checks.
 */
#include "common/LumoAudio.h"

#include "base/Log.h"
#include "director/ActingNode.h"
#include "platform/AudioEngine.h"
#include "platform/UserDefault.h"
#include "scene/Scene.h"

#include <cstring>

using engine::AudioEngine;
using engine::UserDefault;

namespace {
constexpr const char* MUSIC_KEY = "MUSIC";
constexpr const char* EFFECT_KEY = "EFFECT";
AudioEngine* audio() {
    return AudioEngine::getInstance();
}

// A screen that has been replaced may go on moving under the transition, but whatever its own actions
// and schedules still hold (a star's sound, a character's line, a preload) must not reach the next
// screen. Input handlers and queued work have no acting node and sound as before.
bool askedByLeavingScreen() {
    const engine::Node* node = engine::actingNode();
    if (!node) return false;
    // The walk ends at the topmost ancestor. If that is not a Scene, as with a node detached from
    // the tree, the cast gives null and the sound is allowed.
    while (node->getParent())
        node = node->getParent();
    auto* scene = dynamic_cast<const engine::Scene*>(node);
    return scene && scene->isLeaving();
}
} // namespace

bool LumoAudio::fileName(const std::string& name, char (&buffer)[1024]) {
    std::string full = name + ".ogg";
    // The terminating zero needs a byte too: a 1019-character name makes 1023 with the extension
    // and fits, one of 1020 makes 1024 and is refused.
    if (full.size() >= sizeof buffer) {
        engine::log::printf(engine::LogPriority::Warn, "LumoAudio",
                            "sound name too long (%zu characters): ignored", full.size());
        return false;
    }
    std::memcpy(buffer, full.c_str(), full.size() + 1);
    return true;
}

unsigned LumoAudio::playEffect(const std::string& name, bool loop) {
    char file[1024];
    if (!fileName(name, file)) return NO_EFFECT;
    if (!isEffectEnabled() || askedByLeavingScreen()) return NO_EFFECT;
    return audio()->playEffect(file, loop, 1.f, 0.f, 1.f);
}

void LumoAudio::playBackgroundMusic(const std::string& name, bool loop) {
    char file[1024];
    if (fileName(name, file) && !askedByLeavingScreen()) audio()->playBackgroundMusic(file, loop);
}

void LumoAudio::playMainTheme() {
    // Music that is already playing goes on, whichever piece it is, so calling this again does not
    // restart the theme.
    if (!isBackgroundMusicPlaying() && isMusicEnabled()) playBackgroundMusic("sfx/theme", true);
}

void LumoAudio::stop(unsigned effectId) {
    audio()->stopEffect(effectId);
}
void LumoAudio::stopAllEffects() {
    audio()->stopAllEffects();
}
void LumoAudio::stopBackgroundMusic() {
    audio()->stopBackgroundMusic(false);
}
bool LumoAudio::isBackgroundMusicPlaying() {
    return audio()->isBackgroundMusicPlaying();
}
void LumoAudio::pauseAllEffects() {
    audio()->pauseAllEffects();
}
void LumoAudio::resumeAllEffects() {
    audio()->resumeAllEffects();
}
void LumoAudio::pauseBackgroundMusic() {
    audio()->pauseBackgroundMusic();
}
void LumoAudio::resumeBackgroundMusic() {
    audio()->resumeBackgroundMusic();
}

void LumoAudio::preloadEffect(const std::string& name) {
    char file[1024];
    if (fileName(name, file) && !askedByLeavingScreen()) audio()->preloadEffect(file);
}

void LumoAudio::unloadEffect(const std::string& name) {
    char file[1024];
    // There is no test for a leaving screen here: a screen on its way out can still release its
    // sounds.
    if (fileName(name, file)) audio()->unloadEffect(file);
}

void LumoAudio::setMaxStream(int count) {
    audio()->setMaxStreams(count);
}

bool LumoAudio::isMusicEnabled() {
    // Until a choice has been stored, the missing key counts as on.
    return UserDefault::getInstance()->getBoolForKey(MUSIC_KEY, true);
}
bool LumoAudio::isEffectEnabled() {
    return UserDefault::getInstance()->getBoolForKey(EFFECT_KEY, true);
}
void LumoAudio::setMusicEnabled(bool enabled) {
    UserDefault::getInstance()->setBoolForKey(MUSIC_KEY, enabled);
}
