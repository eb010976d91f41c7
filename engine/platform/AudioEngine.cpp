/*
 * Plays effects and music through one exchangeable backend, the silent mixer until another is set.
 * File names are resolved to full paths first; an effect that starts joins _instances, oldest
 * first, and the stream limit and the calls for all effects work from that list. The backend has
 * no callback for a sound that ends, so finished effects are found by asking for their state.
 * Requests are recorded as events, including those that come to nothing.
 */
#include "platform/AudioEngine.h"

#include "base/KeepLatest.h"

#include "backend/headless/SilentMixer.h"
#include "base/Clock.h"
#include "base/EngineEvents.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kDefaultMaxStreams = 15;

// A std::string must not be built from a null pointer, so null becomes the empty name.
std::string nameOf(const char* file) {
    return file ? file : "";
}
} // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

// The object is reset, not destroyed, so pointers from getInstance() stay valid.
void AudioEngine::end() {
    getInstance()->reset();
}

AudioEngine::AudioEngine() : _backend(std::make_unique<SilentMixer>()) {}

void AudioEngine::reset() {
    for (const Instance& instance : _instances)
        _backend->stopEffect(instance.id);
    _backend->stopMusic(true);
    // The old backend frees its sounds and closes its device before the fresh one starts.
    _backend.reset();
    _backend = std::make_unique<SilentMixer>();
    _events.clear();
    _instances.clear();
    _loadedEffects.clear();
    _nextId = 1;
    _maxStreams = kDefaultMaxStreams;
    _musicName.clear();
}

// Takes ownership of the backend; null or one that is not ready is replaced by the silent mixer.
// Effects, music and loaded sounds belong to the old backend, so they are stopped and forgotten
// and do not carry over. The stream limit does, and _nextId runs on, so an id from before the
// switch is not given out again by it.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend || !backend->isReady()) {
        logWarn("audio: %s is unavailable (%s); using the silent mixer",
                backend ? backend->name() : "no backend", backend ? backend->error().c_str() : "none given");
        backend = std::make_unique<SilentMixer>();
    }
    for (const Instance& instance : _instances)
        _backend->stopEffect(instance.id);
    _backend->stopMusic(true);
    _instances.clear();
    _loadedEffects.clear();
    _musicName.clear();
    _backend.reset();
    _backend = std::move(backend);
    _backend->setMaxStreams(_maxStreams);
    record("setBackend", _backend->name());
}

void AudioEngine::record(const char* op, const std::string& file, unsigned id, bool loop) {
    keepLatest(_events, RECORDED_EVENTS);
    _events.push_back(Event{AppClock::now(), op, file, id, loop});
    events::emit("audio", {{"op", op}, {"file", file}, {"id", id}, {"loop", loop}});
}

// Returns an empty path, after logging the missing asset, when the file is not found.
// unloadEffect() and isEffectLoaded() look the path up themselves, so they skip that log line.
std::string AudioEngine::findSound(const char* file) const {
    std::string path = FileUtils::getInstance()->fullPathForFilename(nameOf(file));
    if (path.empty()) logMissingAsset("sound", file ? file : "(null)");
    return path;
}

void AudioEngine::forgetFinished() {
    std::erase_if(_instances, [this](const Instance& instance) {
        if (_backend->effectState(instance.id) != AudioBackend::State::Stopped) return false;
        // The backend still remembers a finished id until it is told to stop it.
        _backend->stopEffect(instance.id);
        return true;
    });
}

// Finished effects go first, so that a playing one is not cut off while a dead entry takes up a
// place. Paused effects still count towards the limit.
void AudioEngine::stopOldestBeyond(size_t count) {
    forgetFinished();
    while (_instances.size() > count) {
        _backend->stopEffect(_instances.front().id);
        _instances.erase(_instances.begin());
    }
}

unsigned AudioEngine::playEffect(const char* file, bool loop, float pitch, float pan, float gain) {
    std::string path = findSound(file);
    if (path.empty()) {
        record("playEffect", nameOf(file), INVALID_ID, loop);
        return INVALID_ID;
    }
    // Leaves room for the new effect: with a limit of 15, at most 14 stay.
    stopOldestBeyond(static_cast<size_t>(_maxStreams - 1));
    unsigned id = _nextId++;
    // When the backend cannot start the sound, the id is still used up and returned, but it is not
    // tracked and reads as stopped.
    if (_backend->playEffect(id, path, loop, pitch, pan, gain)) {
        _instances.push_back({id, path});
        _loadedEffects.insert(path);
    }
    record("playEffect", nameOf(file), id, loop);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    record("stopEffect", {}, id);
    auto it =
        std::find_if(_instances.begin(), _instances.end(), [id](const Instance& i) { return i.id == id; });
    // An unknown or already stopped id ends here; the request has been recorded all the same.
    if (it == _instances.end()) return;
    _backend->stopEffect(id);
    _instances.erase(it);
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects");
    for (const Instance& instance : _instances)
        _backend->stopEffect(instance.id);
    _instances.clear();
}

void AudioEngine::pauseEffect(unsigned id) {
    record("pauseEffect", {}, id);
    if (id != INVALID_ID) _backend->pauseEffect(id);
}

void AudioEngine::resumeEffect(unsigned id) {
    record("resumeEffect", {}, id);
    if (id != INVALID_ID) _backend->resumeEffect(id);
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    for (const Instance& instance : _instances)
        _backend->pauseEffect(instance.id);
}

// Reaches each tracked effect, including those paused one by one through pauseEffect().
void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    for (const Instance& instance : _instances)
        _backend->resumeEffect(instance.id);
}

bool AudioEngine::isEffectPlaying(unsigned id) const {
    return id != INVALID_ID && _backend->effectState(id) == AudioBackend::State::Playing;
}

std::vector<unsigned> AudioEngine::playingEffects() {
    forgetFinished();
    std::vector<unsigned> ids;
    // forgetFinished() keeps paused effects in the list, so they are filtered out here.
    for (const Instance& instance : _instances)
        if (_backend->effectState(instance.id) == AudioBackend::State::Playing) ids.push_back(instance.id);
    return ids;
}

void AudioEngine::preloadEffect(const char* file) {
    record("preload", nameOf(file));
    std::string path = findSound(file);
    // The set follows what the backend holds: a path enters it after a successful load or play and
    // leaves it on unload.
    if (!path.empty() && _backend->loadEffect(path)) _loadedEffects.insert(path);
}

void AudioEngine::unloadEffect(const char* file) {
    record("unload", nameOf(file));
    std::string path = FileUtils::getInstance()->fullPathForFilename(nameOf(file));
    if (path.empty()) return;
    // The backend expects the instances of a sound to be stopped before its data is freed. They
    // are matched by full path, so different names that resolve to the same file count as one
    // sound.
    std::erase_if(_instances, [&](const Instance& instance) {
        if (instance.path != path) return false;
        _backend->stopEffect(instance.id);
        return true;
    });
    _backend->unloadEffect(path);
    _loadedEffects.erase(path);
}

bool AudioEngine::isEffectLoaded(const char* file) const {
    std::string path = FileUtils::getInstance()->fullPathForFilename(nameOf(file));
    return !path.empty() && _loadedEffects.count(path) > 0;
}

void AudioEngine::setMaxStreams(int count) {
    // The id field of the event carries the count as asked for, before it is raised to at least
    // one.
    record("setMaxStreams", {}, static_cast<unsigned>(count));
    if (count < 1) {
        logWarn("audio: %d streams asked for; keeping at least one", count);
        count = 1;
    }
    _maxStreams = count;
    // Lowering the limit takes effect at once: going from 15 to 4 with 10 effects tracked stops
    // the 6 oldest.
    stopOldestBeyond(static_cast<size_t>(count));
    _backend->setMaxStreams(count);
}

void AudioEngine::preloadBackgroundMusic(const char* file) {
    record("preloadMusic", nameOf(file));
    std::string path = findSound(file);
    if (!path.empty()) _backend->loadMusic(path);
}

void AudioEngine::playBackgroundMusic(const char* file, bool loop) {
    record("playMusic", nameOf(file), 0, loop);
    std::string path = findSound(file);
    if (path.empty()) {
        // A missing file still ends the music that was playing, so the old track does not run on
        // in place of the one asked for.
        _backend->stopMusic(false);
        _musicName.clear();
        return;
    }
    // The name is kept as the caller gave it, not as the full path, and is empty when the backend
    // could not start the music.
    _musicName = _backend->playMusic(path, loop) ? nameOf(file) : std::string();
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    record("stopMusic");
    _backend->stopMusic(releaseData);
    _musicName.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseMusic");
    // Only playing music is paused, and below only paused music resumed, so resuming does not
    // restart music that was stopped.
    if (_backend->musicState() == AudioBackend::State::Playing) _backend->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeMusic");
    if (_backend->musicState() == AudioBackend::State::Paused) _backend->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return _backend->musicState() == AudioBackend::State::Playing;
}

std::string AudioEngine::currentMusic() const {
    // Music that ends by itself leaves _musicName set, so the backend's state decides. Paused
    // music still returns its name.
    return _backend->musicState() == AudioBackend::State::Stopped ? std::string() : _musicName;
}

} // namespace engine
