#pragma once

// The nine instruments that the count game and the quiz show, by kind 0 to 8.
namespace Instruments {

constexpr int KIND_COUNT = 9;

struct Instrument {
    const char* picture;
    const char* name;
    const char* voice;
};

inline constexpr Instrument TABLE[KIND_COUNT] = {
    {"SceneGameTepatCepat/TebakAngklung.png", "Angklung", "sfx/benda_angklung"},
    {"SceneGameTepatCepat/TebakBiola.png", "Biola", "sfx/benda_biola"},
    {"SceneGameTepatCepat/TebakDjembe.png", "Jimbe", "sfx/benda_jimbe"},
    {"SceneGameTepatCepat/TebakGitar.png", "Gitar", "sfx/benda_gitar"},
    {"SceneGameTepatCepat/TebakHarpa.png", "Harpa", "sfx/benda_harpa"},
    {"SceneGameTepatCepat/TebakPianika.png", "Pianika", "sfx/benda_pianika"},
    {"SceneGameTepatCepat/TebakSeruling.png", "Seruling", "sfx/benda_seruling"},
    {"SceneGameTepatCepat/TebakTamborin.png", "Tamborin", "sfx/benda_tamborin"},
    {"SceneGameTepatCepat/TebakTerompet.png", "Terompet", "sfx/benda_terompet"},
};

// Kinds outside 0 to 8 read as kind 0.
inline const Instrument& of(int kind) {
    return TABLE[kind >= 0 && kind < KIND_COUNT ? kind : 0];
}

// Three different values from getRandom(low, high): three draws, then the second again while it equals
// the first, then the third again until it differs from both.
void drawThreeDifferent(int low, int high, int (&values)[3]);

} // namespace Instruments
