#pragma once

#include <string>

namespace engine {

// What plays the sounds behind AudioEngine. Paths are full paths of existing files; effect ids are chosen
// by the facade, which also keeps the stream limit, so a backend only plays, stops and reports.
class AudioBackend {
  public:
    enum class State { Stopped, Playing, Paused };

    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;
    // False when the backend could not start (no audio device); error() says why.
    virtual bool isReady() const { return true; }
    virtual std::string error() const { return {}; }

    // Loads the sound ahead of play; false (with a log line) when the file cannot be read as a sound.
    virtual bool loadEffect(const std::string& path) = 0;
    // Frees the loaded sound; the facade has stopped its instances already.
    virtual void unloadEffect(const std::string& path) = 0;
    // False when nothing could be started; the id then reads as Stopped.
    virtual bool playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    // Also forgets a finished id; stopping an unknown id does nothing.
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual State effectState(unsigned id) const = 0;
    virtual void setMaxStreams(int count) = 0;

    virtual bool loadMusic(const std::string& path) = 0;
    // Replaces the music that plays.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual State musicState() const = 0;
};

} // namespace engine
