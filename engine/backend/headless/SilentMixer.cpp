/*
 * Answers play-state queries by arithmetic on app time. Starting a sound looks its length up in a
 * cache and stamps a Voice with the current time; pause and resume adjust that voice, and its
 * state is worked out on demand. A finished effect stays in the map until it is stopped or its id
 * is reused.
 */
#include "backend/headless/SilentMixer.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "platform/SoundLength.h"

namespace engine {

// A paused sound never runs out, and a zero length stops even a loop. Started at 10 with length 3
// and paused for 2, a sound still plays at 14 and stops at 15.
AudioBackend::State SilentMixer::Voice::state() const {
    if (pausedAt) return State::Paused;
    if (length <= 0) return State::Stopped;
    if (loop) return State::Playing;
    double position = AppClock::now() - startedAt - pausedFor;
    return position < length ? State::Playing : State::Stopped;
}

// A second pause keeps the first moment, and a finished sound cannot become paused.
void SilentMixer::Voice::pause() {
    if (state() == State::Playing) pausedAt = AppClock::now();
}

void SilentMixer::Voice::resume() {
    if (!pausedAt) return;
    pausedFor += AppClock::now() - *pausedAt;
    pausedAt.reset();
}

double SilentMixer::lengthOf(const std::string& path) {
    auto it = _lengths.find(path);
    if (it != _lengths.end()) return it->second;
    std::optional<double> length = soundLength(path);
    if (!length) logWarn("cannot read the length of %s; it plays as silence of length 0", path.c_str());
    return _lengths[path] = length.value_or(0);
}

SilentMixer::Voice SilentMixer::startVoice(const std::string& path, bool loop) {
    Voice voice;
    voice.length = lengthOf(path);
    voice.loop = loop;
    voice.startedAt = AppClock::now();
    return voice;
}

bool SilentMixer::loadEffect(const std::string& path) {
    return lengthOf(path) > 0;
}

// Voices already started carry their own length and play on.
void SilentMixer::unloadEffect(const std::string& path) {
    _lengths.erase(path);
}

bool SilentMixer::playEffect(unsigned id, const std::string& path, bool loop, float, float, float) {
    Voice voice = startVoice(path, loop);
    // A failed start leaves an earlier voice under this id untouched.
    if (voice.length <= 0) return false;
    _effects[id] = voice;
    return true;
}

void SilentMixer::stopEffect(unsigned id) {
    _effects.erase(id);
}

void SilentMixer::pauseEffect(unsigned id) {
    auto it = _effects.find(id);
    if (it != _effects.end()) it->second.pause();
}

void SilentMixer::resumeEffect(unsigned id) {
    auto it = _effects.find(id);
    if (it != _effects.end()) it->second.resume();
}

AudioBackend::State SilentMixer::effectState(unsigned id) const {
    auto it = _effects.find(id);
    return it == _effects.end() ? State::Stopped : it->second.state();
}

bool SilentMixer::loadMusic(const std::string& path) {
    return lengthOf(path) > 0;
}

bool SilentMixer::playMusic(const std::string& path, bool loop) {
    // The old music is replaced first, so a failed start ends it too.
    _music = startVoice(path, loop);
    if (_music->length > 0) return true;
    _music.reset();
    return false;
}

void SilentMixer::stopMusic(bool) {
    _music.reset();
}

void SilentMixer::pauseMusic() {
    if (_music) _music->pause();
}

void SilentMixer::resumeMusic() {
    if (_music) _music->resume();
}

AudioBackend::State SilentMixer::musicState() const {
    return _music ? _music->state() : State::Stopped;
}

} // namespace engine
