#pragma once

#include "platform/AudioBackend.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

// Plays nothing, but keeps each sound's playing state on app time (AppClock) from the sound's real length,
// so that a headless run, however fast, hears what a real one would: a sound started at t with length L plays
// while app time < t + L plus any time spent paused; a looping one plays until it is stopped.
class SilentMixer : public AudioBackend {
  public:
    const char* name() const override { return "silent mixer"; }

    bool loadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    bool playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    State effectState(unsigned id) const override;
    void setMaxStreams(int) override {}

    bool loadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    State musicState() const override;

  private:
    // One sound on the app-time line.
    struct Voice {
        double length = 0;
        bool loop = false;
        double startedAt = 0;
        double pausedFor = 0;
        std::optional<double> pausedAt;

        State state() const;
        void pause();
        void resume();
    };

    // Unreadable files count as length 0 (they never sound), logged once each.
    double lengthOf(const std::string& path);
    Voice startVoice(const std::string& path, bool loop);

    std::map<std::string, double> _lengths;
    std::map<unsigned, Voice> _effects;
    std::optional<Voice> _music;
};

} // namespace engine
