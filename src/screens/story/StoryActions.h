#pragma once

#include "actions/Actions.h"

#include <functional>
#include <initializer_list>
#include <utility>

// Short builders for the pages' timed sequences, so each reads like its timeline.
namespace StoryActions {

// Any step of a sequence; the timed ones are intervals, which an easing curve can shape.
using ActionRef = engine::RefPtr<engine::FiniteTimeAction>;
using IntervalRef = engine::RefPtr<engine::ActionInterval>;

template <class... A> IntervalRef seq(A&&... actions) {
    return engine::Sequence::create(std::forward<A>(actions)...);
}
template <class... A> IntervalRef together(A&&... actions) {
    return engine::Spawn::create(std::forward<A>(actions)...);
}
IntervalRef repeat(unsigned times, const ActionRef& action);
IntervalRef delay(float t);
IntervalRef moveBy(float t, float dx, float dy);
IntervalRef moveTo(float t, float x, float y);
IntervalRef jumpBy(float t, float dx, float dy, float height, int jumps);
IntervalRef scaleTo(float t, float s);
IntervalRef scaleTo(float t, float sx, float sy);
IntervalRef rotateBy(float t, float degrees);
// A back-and-forth motion of `steps` steps of t seconds each, alternately by the amount and back, starting
// with the amount: a wag, a flutter or a rock turns, a shake moves. An even count ends where it began.
IntervalRef swing(float t, float degrees, int steps);
IntervalRef shake(float t, float dx, float dy, int steps);
IntervalRef fadeIn(float t);
IntervalRef fadeOut(float t);
ActionRef place(float x, float y);
ActionRef flipX(bool on);
IntervalRef easeIn(float rate, const IntervalRef& action);
IntervalRef easeOut(float rate, const IntervalRef& action);
IntervalRef bounceOut(const IntervalRef& action);
// Frame animation over the named sprite frames, d seconds a frame, once.
IntervalRef frames(std::initializer_list<const char*> names, float d);
// The same endlessly.
engine::RefPtr<engine::Action> forever(const ActionRef& action);
ActionRef call(std::function<void()> function);
// Runs a page member at that moment.
template <class Page> ActionRef call(Page* page, void (Page::*member)()) {
    return call([page, member] { (page->*member)(); });
}

} // namespace StoryActions
