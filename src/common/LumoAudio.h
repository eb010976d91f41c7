#pragma once

#include <string>

// The app's only way to sound: names without extension (".ogg" is appended), and the user's switches
// "MUSIC" and "EFFECT" kept in the persistent settings.
class LumoAudio {
  public:
    static constexpr unsigned NO_EFFECT = 0xFFFFFFFFu; // nothing was played

    static unsigned playEffect(const std::string& name, bool loop);
    static void playBackgroundMusic(const std::string& name, bool loop);
    static void playMainTheme();
    static void stop(unsigned effectId);
    static void stopAllEffects();
    static void stopBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void preloadEffect(const std::string& name);
    static void unloadEffect(const std::string& name);
    static void setMaxStream(int count);
    static bool isMusicEnabled();
    static bool isEffectEnabled();
    static void setMusicEnabled(bool enabled);

  private:
    // The full file name as the audio engine gets it; false when it does not fit the 1024-byte buffer.
    static bool fileName(const std::string& name, char (&buffer)[1024]);
};
