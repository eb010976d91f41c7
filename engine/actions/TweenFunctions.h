#pragma once

// Easing curves (Robert Penner's equations): progress 0..1 in, eased progress out. They may leave 0..1
// in between (back, elastic) and meet 0 and 1 at the ends up to rounding.
namespace engine::tween {

float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);
float backIn(float t);
float backOut(float t);
float elasticOut(float t, float period);
float bounceOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

} // namespace engine::tween
