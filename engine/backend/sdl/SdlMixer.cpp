/*
 * Plays effects and music through SDL_mixer, loading each file on first use and keeping it by path
 * until it is unloaded or released. An effect id is tied to the channel it started on through two
 * tables, one from id to channel and one from channel to its last id; both must agree before a
 * call touches the channel. Until the device is open, loading and playing fail and states read as
 * stopped.
 */
#include "backend/sdl/SdlMixer.h"

#include "base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kDefaultChannels = 15;

Uint8 toByte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

// Pan -1 is all left, 1 all right; the side away from the pan fades, the near side stays full.
void applyPan(int channel, float pan) {
    // NaN would pass through the clamp, so it is replaced first. A pan of -0.5 then gives left 255
    // and right 128, and a pan of 0 gives 255 on both sides.
    if (!std::isfinite(pan)) pan = 0;
    pan = std::clamp(pan, -1.f, 1.f);
    Mix_SetPanning(channel, toByte(1 - std::max(pan, 0.f)), toByte(1 + std::min(pan, 0.f)));
}

void applyGain(int channel, float gain) {
    // A gain that is not finite plays at full volume; 0.5 becomes 64 of the mixer's 128.
    if (!std::isfinite(gain)) gain = 1;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

} // namespace

SdlMixer::SdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _error = SDL_GetError();
        return;
    }
    // Noted before the mixer steps, so the destructor shuts the subsystem down even when one of
    // them fails.
    _subsystemStarted = true;
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        _error = std::string("no Ogg support: ") + Mix_GetError();
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        _error = Mix_GetError();
        return;
    }
    _open = true;
    // Has to follow _open, since setMaxStreams() does nothing while that is false.
    setMaxStreams(kDefaultChannels);
}

SdlMixer::~SdlMixer() {
    if (_open) {
        // Playback stops before the data is freed, and the data is freed while the device is still
        // open.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : _chunks)
            Mix_FreeChunk(chunk);
        freeMusic();
        Mix_CloseAudio();
    }
    if (_subsystemStarted) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// The map owns the chunk and callers only borrow it. A failed load is not remembered, so the next
// call tries the file again.
Mix_Chunk* SdlMixer::chunkFor(const std::string& path) {
    if (!_open) return nullptr;
    auto it = _chunks.find(path);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        logWarn("cannot load the sound %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    return _chunks[path] = chunk;
}

bool SdlMixer::loadEffect(const std::string& path) {
    return chunkFor(path) != nullptr;
}

void SdlMixer::unloadEffect(const std::string& path) {
    auto it = _chunks.find(path);
    if (it == _chunks.end()) return;
    // Frees only after halting any channel that still plays it.
    Mix_FreeChunk(it->second);
    _chunks.erase(it);
}

bool SdlMixer::playEffect(unsigned id, const std::string& path, bool loop, float, float pan, float gain) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return false;
    // Channel -1 asks for the first free one; when all are busy the call fails and no running
    // effect is cut off. Loop count 0 plays once, -1 without end.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        logWarn("cannot play the sound %s: %s", path.c_str(), Mix_GetError());
        return false;
    }
    // A channel keeps its volume from one effect to the next, so it is set at every start.
    applyGain(channel, gain);
    applyPan(channel, pan);
    _channels[id] = channel;
    if (static_cast<size_t>(channel) >= _channelOwner.size()) _channelOwner.resize(channel + 1, 0);
    _channelOwner[channel] = id;
    return true;
}

// Say id 7 ran on channel 2 and id 9 starts there later: the first table still sends 7 to channel
// 2, but the owner is now 9, so 7 gets -1 and stopping it leaves 9 playing.
int SdlMixer::channelOf(unsigned id) const {
    auto it = _channels.find(id);
    if (it == _channels.end()) return -1;
    int channel = it->second;
    bool owned = static_cast<size_t>(channel) < _channelOwner.size() && _channelOwner[channel] == id;
    return owned ? channel : -1;
}

void SdlMixer::stopEffect(unsigned id) {
    int channel = channelOf(id);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        // 0 marks a channel without an owner.
        _channelOwner[channel] = 0;
    }
    _channels.erase(id);
}

void SdlMixer::pauseEffect(unsigned id) {
    // The state check also keeps out -1, which the mixer would take as every channel.
    if (effectState(id) == State::Playing) Mix_Pause(channelOf(id));
}

void SdlMixer::resumeEffect(unsigned id) {
    if (effectState(id) == State::Paused) Mix_Resume(channelOf(id));
}

AudioBackend::State SdlMixer::effectState(unsigned id) const {
    int channel = channelOf(id);
    // The negative channel is ruled out first, because Mix_Playing(-1) counts all playing
    // channels. A paused channel still counts as playing, so the pause is asked about afterwards.
    if (channel < 0 || !Mix_Playing(channel)) return State::Stopped;
    return Mix_Paused(channel) ? State::Paused : State::Playing;
}

void SdlMixer::setMaxStreams(int count) {
    if (!_open) return;
    // Channels past the new count are halted by the mixer; their effects read as stopped.
    Mix_AllocateChannels(count);
    // Shrinking drops the owners of the lost channels, and growing again fills them with 0, so old
    // ids do not come back to life.
    _channelOwner.resize(static_cast<size_t>(std::max(count, 0)), 0);
}

Mix_Music* SdlMixer::musicFor(const std::string& path) {
    if (!_open) return nullptr;
    auto it = _music.find(path);
    if (it != _music.end()) return it->second;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        logWarn("cannot load the music %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    return _music[path] = music;
}

bool SdlMixer::loadMusic(const std::string& path) {
    return musicFor(path) != nullptr;
}

bool SdlMixer::playMusic(const std::string& path, bool loop) {
    Mix_Music* music = musicFor(path);
    if (!music) return false;
    // Here the count is the number of plays, so once is 1, not 0 as for a channel.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        logWarn("cannot play the music %s: %s", path.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void SdlMixer::stopMusic(bool releaseData) {
    if (!_open) return;
    Mix_HaltMusic();
    // Frees all loaded music, not just the piece that was playing; the next play loads its file
    // again.
    if (releaseData) freeMusic();
}

void SdlMixer::freeMusic() {
    for (auto& [path, music] : _music)
        Mix_FreeMusic(music);
    _music.clear();
}

void SdlMixer::pauseMusic() {
    if (_open) Mix_PauseMusic();
}

void SdlMixer::resumeMusic() {
    if (_open) Mix_ResumeMusic();
}

AudioBackend::State SdlMixer::musicState() const {
    if (!_open || !Mix_PlayingMusic()) return State::Stopped;
    return Mix_PausedMusic() ? State::Paused : State::Playing;
}

} // namespace engine
