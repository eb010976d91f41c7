#pragma once

#include "actions/Actions.h"

#include <functional>
#include <initializer_list>
#include <utility>

// Short builders for the pages' timed sequences, so each reads like its timeline.
namespace StoryActions {

using ActionRef = engine::RefPtr<engine::FiniteTimeAction>;

template <class... A> ActionRef seq(A&&... actions) {
    return engine::Sequence::create(std::forward<A>(actions)...);
}
template <class... A> ActionRef together(A&&... actions) {
    return engine::Spawn::create(std::forward<A>(actions)...);
}
ActionRef repeat(unsigned times, const ActionRef& action);
ActionRef delay(float t);
ActionRef moveBy(float t, float dx, float dy);
ActionRef moveTo(float t, float x, float y);
ActionRef jumpBy(float t, float dx, float dy, float height, int jumps);
ActionRef scaleTo(float t, float s);
ActionRef scaleTo(float t, float sx, float sy);
ActionRef rotateBy(float t, float degrees);
ActionRef fadeIn(float t);
ActionRef fadeOut(float t);
ActionRef place(float x, float y);
ActionRef flipX(bool on);
ActionRef easeIn(float rate, const ActionRef& action);
ActionRef easeOut(float rate, const ActionRef& action);
// Frame animation over the named sprite frames, d seconds a frame, once.
ActionRef frames(std::initializer_list<const char*> names, float d);
ActionRef call(std::function<void()> function);
// Runs a page member at that moment.
template <class Page> ActionRef call(Page* page, void (Page::*member)()) {
    return call([page, member] { (page->*member)(); });
}

} // namespace StoryActions
