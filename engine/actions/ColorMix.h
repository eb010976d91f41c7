#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// A colour or opacity channel between two values at progress t, rounded and kept in range (easings
// overshoot).
inline uint8_t mixChannel(int from, int to, float t) {
    long value = std::lround(static_cast<float>(from) + static_cast<float>(to - from) * t);
    return static_cast<uint8_t>(std::clamp(value, 0L, 255L));
}

} // namespace engine
