/*
 * Drives a progress timer's percentage linearly with t; ProgressTo only replaces the starting
 * value and leaves the rest to ProgressFromTo.
 */
#include "actions/ProgressActions.h"

#include "base/Log.h"
#include "scene/ProgressTimer.h"

namespace engine {
namespace {
ProgressTimer* timerOf(Node* target) {
    return dynamic_cast<ProgressTimer*>(target);
}
} // namespace

RefPtr<ProgressFromTo> ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return makeRef<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Warned here, once per start, because update passes over such a target silently.
    if (target && !timerOf(target))
        logWarn("progress: target %s is not a progress timer, left as it is", target->typeName());
}

void ProgressFromTo::update(float t) {
    if (ProgressTimer* timer = timerOf(_target)) timer->setPercentage(_from + (_to - _from) * t);
}

RefPtr<ProgressTo> ProgressTo::create(float duration, float percentage) {
    return makeRef<ProgressTo>(duration, percentage);
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Replaces the 0 from the constructor, so a timer at 40 going to 100 shows 70 at t 0.5.
    if (ProgressTimer* timer = timerOf(target)) _from = timer->getPercentage();
}

} // namespace engine
