#pragma once

#include "actions/Action.h"
#include "actions/Sequence.h"
#include "actions/Spawn.h"

#include <functional>
#include <initializer_list>
#include <utility>

// Short builders for timed sequences, so that a screen's animation reads like its timeline:
// seq(moveBy(0.5f, 0, -20), together(fadeIn(0.2f), backOut(scaleTo(0.2f, 1))), call(this, &Screen::next)).
namespace engine::actions {

// Any step of a sequence; the timed ones are intervals, which an easing curve can shape.
using ActionRef = RefPtr<FiniteTimeAction>;
using IntervalRef = RefPtr<ActionInterval>;

template <class... A> IntervalRef seq(A&&... steps) {
    return Sequence::create(std::forward<A>(steps)...);
}
template <class... A> IntervalRef together(A&&... steps) {
    return Spawn::create(std::forward<A>(steps)...);
}
IntervalRef repeat(unsigned times, const ActionRef& action);
RefPtr<Action> forever(const ActionRef& action);
IntervalRef delay(float t);
IntervalRef moveBy(float t, float dx, float dy);
IntervalRef moveTo(float t, float x, float y);
IntervalRef jumpBy(float t, float dx, float dy, float height, int jumps);
IntervalRef scaleTo(float t, float s);
IntervalRef scaleTo(float t, float sx, float sy);
IntervalRef rotateBy(float t, float degrees);
IntervalRef rotateTo(float t, float degrees);
// A back-and-forth motion of `steps` steps of t seconds each, alternately by the amount and back, starting
// with the amount: a wag, a flutter or a rock turns, a shake moves. An even count ends where it began.
IntervalRef swing(float t, float degrees, int steps);
IntervalRef shake(float t, float dx, float dy, int steps);
IntervalRef fadeIn(float t);
IntervalRef fadeOut(float t);
ActionRef place(float x, float y);
ActionRef flipX(bool on);
// Frame animation over the named sprite frames, d seconds a frame, once.
IntervalRef frames(std::initializer_list<const char*> names, float d);
ActionRef call(std::function<void()> function);
// Runs a member of the owner (a screen, a page) at that moment.
template <class Owner> ActionRef call(Owner* owner, void (Owner::*member)()) {
    return call([owner, member] { (owner->*member)(); });
}

// The easings: the same wrapper with each its curve. A rate is the power of the curve, a period (of the
// elastic ring) in units of the duration.
IntervalRef easeIn(float rate, const IntervalRef& action);    // slow start
IntervalRef easeOut(float rate, const IntervalRef& action);   // slow end
IntervalRef easeInOut(float rate, const IntervalRef& action); // slow start and end
IntervalRef elasticOut(const IntervalRef& action);            // springs past the end and rings down
IntervalRef elasticOut(float period, const IntervalRef& action);
IntervalRef backIn(const IntervalRef& action);    // pulls back a little before going
IntervalRef backOut(const IntervalRef& action);   // overshoots a little and settles
IntervalRef bounceOut(const IntervalRef& action); // bounces to rest at the end
IntervalRef sineIn(const IntervalRef& action);    // quarter sine: slow start
IntervalRef sineOut(const IntervalRef& action);   // quarter sine: slow end
IntervalRef sineInOut(const IntervalRef& action); // half sine: slow start and end

} // namespace engine::actions
