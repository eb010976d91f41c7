/*
 * Computes placeholder effects and music as float samples at kSoundRate. Each generator hashes the
 * name, cuts its choices out of that hash, sizes its buffer with soundSampleCount and fills it by
 * formula, shaping every pulse or note with edgeFade. No state outlives a call, so calls do not
 * disturb each other.
 */
#include "SoundSynth.h"

#include "SoundWriter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kEffectLevel = 0.22f;
constexpr float kMusicLevel = 0.07f;
constexpr double kPulseSeconds = 0.6;
constexpr double kEdgeSeconds = 0.005; // fade at both ends of a pulse, so it starts and stops cleanly

enum class EffectShape { Tone, Chirp, Noise };

// Gain from 0 to 1. In a 0.6 s pulse, t = 0.001 gives 0.001 / 0.005 = 0.2. A length under 10 ms
// uses half of itself as the edge, so the two ramps meet in the middle, and a length of zero
// returns 1 instead of dividing by zero.
float edgeFade(double t, double length) {
    double edge = std::min(kEdgeSeconds, length / 2);
    if (edge <= 0) return 1.0f;
    return static_cast<float>(std::clamp(std::min(t, length - t) / edge, 0.0, 1.0));
}

// Small linear-congruential noise: the same sequence everywhere, unlike std's distributions.
class Noise {
  public:
    explicit Noise(uint32_t seed) : _state(seed | 1u) {}
    float next() {
        // Unsigned overflow wraps, which serves as the generator's modulus. The top 24 bits
        // divided by 2^23, less 1, give values from -1 to just under 1.
        _state = _state * 1664525u + 1013904223u;
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

  private:
    uint32_t _state;
};

} // namespace

uint32_t nameHash(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

std::vector<float> synthesiseEffect(const std::string& name, double seconds) {
    const uint32_t hash = nameHash(name);
    const auto shape = static_cast<EffectShape>(hash % 3);
    const double pitch = 300.0 + static_cast<double>((hash >> 4) % 900); // 300 to 1199 Hz
    const double pulse = std::min(seconds, kPulseSeconds);
    const double decay = 4.0 / pulse; // down to about 2 % by the pulse's end
    const float lowPass = 0.05f + static_cast<float>((hash >> 14) % 60) / 100.0f;

    std::vector<float> samples(static_cast<size_t>(soundSampleCount(seconds)));
    Noise noise(hash);
    float filtered = 0.0f;
    double phase = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = static_cast<double>(i) / kSoundRate;
        double inPulse = std::fmod(t, pulse);
        // The last pulse may be cut short, and its fade must end with the sound: in 1.5 s, the
        // pulse that starts at 1.2 s has length 0.3, not 0.6.
        double pulseLength = std::min(pulse, seconds - (t - inPulse));
        double envelope = std::exp(-decay * inPulse) * edgeFade(inPulse, pulseLength);
        double frequency = pitch;
        if (shape == EffectShape::Chirp) frequency = pitch * (1.0 + inPulse / pulse); // up an octave
        if (inPulse < 1.0 / kSoundRate) phase = 0.0;
        // Phase is summed sample by sample because a chirp's frequency keeps changing; multiplying
        // the current frequency by the time would sweep too far.
        phase += 2 * kPi * frequency / kSoundRate;
        float value = 0.0f;
        if (shape == EffectShape::Noise) {
            filtered += lowPass * (noise.next() - filtered);
            value = filtered * 2.0f;
        } else {
            value = static_cast<float>(std::sin(phase) + 0.3 * std::sin(2 * phase)) / 1.3f;
        }
        samples[i] = std::clamp(value, -1.0f, 1.0f) * kEffectLevel * static_cast<float>(envelope);
    }
    return samples;
}

std::vector<float> synthesiseMusic(const std::string& name, double seconds) {
    const uint32_t hash = nameHash(name);
    const int key = static_cast<int>(hash % 12);                // semitones above A 220 Hz
    const double noteSeconds = 0.25 + 0.05 * ((hash >> 4) % 4); // 0.25 to 0.4 s
    static const int chords[4][3] = {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}}; // I V vi IV
    static const int pattern[4] = {0, 1, 2, 1};

    std::vector<float> samples(static_cast<size_t>(soundSampleCount(seconds)));
    const size_t noteSamples = static_cast<size_t>(noteSeconds * kSoundRate);
    for (size_t start = 0, note = 0; start < samples.size(); start += noteSamples, ++note) {
        // A chord lasts eight notes, the last four an octave higher. With key 0, note 13 takes
        // chord 1 and pattern step 1: 11 + 12 = 23 semitones, about 831 Hz.
        const int* chord = chords[(note / 8) % 4];
        int semitone = key + chord[pattern[note % 4]] + ((note % 8) >= 4 ? 12 : 0);
        double frequency = 220.0 * std::pow(2.0, semitone / 12.0);
        // The final note gets only the samples left, and its fade is timed by that shorter length,
        // so the piece still ends near zero.
        size_t length = std::min(noteSamples, samples.size() - start);
        double noteLength = static_cast<double>(length) / kSoundRate;
        for (size_t j = 0; j < length; ++j) {
            double t = static_cast<double>(j) / kSoundRate;
            double envelope = std::min(1.0, t / 0.02) * std::exp(-3.0 * t) * edgeFade(t, noteLength);
            double wave = std::sin(2 * kPi * frequency * t) + 0.2 * std::sin(4 * kPi * frequency * t);
            samples[start + j] = static_cast<float>(wave / 1.2 * envelope) * kMusicLevel;
        }
    }
    return samples;
}

} // namespace assetgen
