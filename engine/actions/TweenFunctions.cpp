/*
 * Pure functions that bend linear progress t into a curve, with no state kept between calls.
 */
#include "actions/TweenFunctions.h"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;
} // namespace

float easeIn(float t, float rate) {
    return std::pow(t, rate);
}

float easeOut(float t, float rate) {
    return std::pow(t, 1 / rate);
}

float easeInOut(float t, float rate) {
    // Each half is eased by itself: with rate 2, t 0.25 gives 0.125 and t 0.75 gives 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1 - 0.5f * std::pow(2 - t, rate);
}

float backIn(float t) {
    // Below zero until t is about 0.63, which makes the value pull back before it moves forward.
    return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
}

float backOut(float t) {
    t -= 1;
    return t * t * ((BACK_OVERSHOOT + 1) * t + BACK_OVERSHOOT) + 1;
}

float elasticOut(float t, float period) {
    // At t 1 the formula can miss 1 by up to about 0.001, so the ends bypass it.
    if (t <= 0 || t >= 1) return t;
    float shift = period / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - shift) * 2 * PI / period) + 1;
}

float bounceOut(float t) {
    // k is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75, where the next begins.
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

float sineIn(float t) {
    return 1 - std::cos(t * PI / 2);
}

float sineOut(float t) {
    return std::sin(t * PI / 2);
}

float sineInOut(float t) {
    return -0.5f * (std::cos(PI * t) - 1);
}

} // namespace engine::tween
