#pragma once

#include "platform/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Real playback through SDL2_mixer: effects as chunks on mixer channels (one channel per stream), music as
// one Mix_Music. Pitch is accepted and ignored: the mixer has no resampling per channel. The constructor
// opens the audio device; when that fails isReady() is false and the facade falls back to the silent mixer.
class SdlMixer : public AudioBackend {
  public:
    SdlMixer();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    const char* name() const override { return "SDL mixer"; }
    bool isReady() const override { return _open; }
    std::string error() const override { return _error; }

    bool loadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    bool playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    State effectState(unsigned id) const override;
    void setMaxStreams(int count) override;

    bool loadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    State musicState() const override;

  private:
    Mix_Chunk* chunkFor(const std::string& path);
    Mix_Music* musicFor(const std::string& path);
    // The channel an id still owns, or -1 once the channel went to another effect.
    int channelOf(unsigned id) const;
    void freeMusic();

    bool _subsystemStarted = false;
    bool _open = false;
    std::string _error;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<std::string, Mix_Music*> _music;
    std::map<unsigned, int> _channels;
    // Which effect id last started on each channel.
    std::vector<unsigned> _channelOwner;
};

} // namespace engine
