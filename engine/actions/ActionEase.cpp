/*
 * Eases an inner interval by replacing its clock: the inherited step measures time and calls
 * update, which passes curved progress to the inner action's update.
 */
#include "actions/ActionEase.h"

#include "base/Log.h"

#include <cmath>

namespace engine {

// Without an inner action the duration is 0, so the wrapper finishes on its first step.
ActionEase::ActionEase(const RefPtr<ActionInterval>& action, Curve curve, float parameter)
    : ActionInterval(action ? action->getDuration() : 0), _inner(action), _curve(curve),
      _parameter(parameter) {
    if (!action) logWarn("easing: no action given, nothing to ease");
}

RefPtr<ActionEase> ActionEase::create(const RefPtr<ActionInterval>& action, Curve curve, float parameter) {
    return makeRef<ActionEase>(action, curve, parameter);
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (_inner) _inner->startWithTarget(target);
}

void ActionEase::update(float t) {
    if (!_inner || !_target) return;
    // The curve is asked only strictly between the ends, so its rounding cannot leave the inner
    // action short of its goal.
    float eased = t <= 0 ? 0.f : t >= 1 ? 1.f : _curve(t, _parameter);
    _inner->update(eased);
}

void ActionEase::stop() {
    // _done must be read before the base stop; a finished inner action is not stopped again.
    if (_inner && !_done && _inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

float ActionEase::checkedParameter(const char* easing, float value, float fallback) {
    if (std::isfinite(value) && value > 0) return value;
    logWarn("%s: %g is no valid rate, using %g", easing, value, fallback);
    return fallback;
}

} // namespace engine
