/*
 * Draws every value from one generator, seeded from the system's random device on first use until
 * seed() restarts it.
 */
#include "base/Random.h"

namespace engine::random {

std::mt19937& engine() {
    static std::mt19937 shared{std::random_device{}()};
    return shared;
}

void seed(uint32_t value) {
    engine().seed(value);
}

// Needs a <= b, as the standard distribution requires.
int intBetween(int a, int b) {
    return std::uniform_int_distribution<int>(a, b)(engine());
}

float zeroToOne() {
    return std::uniform_real_distribution<float>(0.f, 1.f)(engine());
}

float minusOneToOne() {
    return std::uniform_real_distribution<float>(-1.f, 1.f)(engine());
}

} // namespace engine::random
