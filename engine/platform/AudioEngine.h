#pragma once

#include "platform/AudioBackend.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The app's one audio service: sound effects and one background music track, over a backend (the silent
// mixer until the host sets another). File names are asset names with extension ("sfx/touch.ogg"), found
// through FileUtils. Every command is recorded, with its app time, for tests and the host's event log.
// Main thread only.
class AudioEngine {
  public:
    static constexpr unsigned INVALID_ID = 0xFFFFFFFF;

    struct Event {
        double time;
        std::string op;
        std::string file;
        // The effect id for effect commands (INVALID_ID when the file was missing), the count for
        // setMaxStreams, 0 otherwise.
        unsigned id;
        bool loop;
    };

    static AudioEngine* getInstance();
    // Stops everything and drops the backend's resources; afterwards the engine starts afresh on the silent
    // mixer (ids from 1, 15 streams, no events, nothing loaded). The host calls it on exit, tests between
    // cases.
    static void end();

    // A backend that is null or not ready is replaced by the silent mixer, with a log line.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    const AudioBackend& backend() const { return *_backend; }

    // Ids start at 1 and increase. A missing file logs a missing asset and returns INVALID_ID.
    unsigned playEffect(const char* file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    // True while the effect sounds: false once it ended, was stopped, or while it is paused.
    bool isEffectPlaying(unsigned id) const;

    void preloadEffect(const char* file);
    // Stops the playing instances of the file first.
    void unloadEffect(const char* file);
    bool isEffectLoaded(const char* file) const;
    const std::set<std::string>& loadedEffects() const { return _loadedEffects; }

    // At most this many effects at once (playing or paused): one more stops the oldest first.
    void setMaxStreams(int count);
    int getMaxStreams() const { return _maxStreams; }

    void preloadBackgroundMusic(const char* file);
    // Replaces the music that plays; a missing file stops it and logs a missing asset.
    void playBackgroundMusic(const char* file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    // Resumes only music that was paused; stopped or ended music stays silent.
    void resumeBackgroundMusic();
    // True while the music sounds: false while paused and after a non-looped track ended.
    bool isBackgroundMusicPlaying() const;

    // The latest commands, oldest first: at least the last RECORDED_EVENTS of them.
    static constexpr size_t RECORDED_EVENTS = 1024;
    const std::vector<Event>& events() const { return _events; }
    void clearEvents() { _events.clear(); }
    // Ids of the effects sounding now, oldest first.
    std::vector<unsigned> playingEffects();
    // The asset name of the music that plays or is paused; empty when none.
    std::string currentMusic() const;

  private:
    struct Instance {
        unsigned id;
        std::string path;
    };

    AudioEngine();
    void reset();
    void record(const char* op, const std::string& file = {}, unsigned id = 0, bool loop = false);
    // The full path of an asset, or empty after logging it as missing.
    std::string findSound(const char* file) const;
    // Drops the instances that ended by themselves.
    void forgetFinished();
    void stopOldestBeyond(size_t count);

    std::unique_ptr<AudioBackend> _backend;
    std::vector<Event> _events;
    std::vector<Instance> _instances; // oldest first
    std::set<std::string> _loadedEffects;
    unsigned _nextId = 1;
    int _maxStreams = 15;
    std::string _musicName;
};

} // namespace engine
