#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one 32-bit Mersenne Twister that every random helper of the engine and the app draws from,
// so that a seeded run repeats exactly.
namespace random {
std::mt19937& engine();
void seed(uint32_t value);
// Uniform integer in [a, b], both included.
int intBetween(int a, int b);
// Uniform float in [0, 1).
float zeroToOne();
// Uniform float in [-1, 1).
float minusOneToOne();
} // namespace random

} // namespace engine
