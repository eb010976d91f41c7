/*
 * Restarts one inner action each time it finishes, so step hands back no time unless there is no
 * inner action.
 */
#include "actions/RepeatForever.h"

#include "base/Log.h"

namespace engine {

RepeatForever::RepeatForever(const RefPtr<FiniteTimeAction>& action) : _inner(action) {
    if (!action) logWarn("repeat forever: no action given, nothing to repeat");
}

RefPtr<RepeatForever> RepeatForever::create(const RefPtr<FiniteTimeAction>& action) {
    return makeRef<RepeatForever>(action);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _phase = 0;
    if (_inner) _inner->startWithTarget(target);
}

double RepeatForever::step(double dt) {
    if (!_inner) {
        _done = true;
        return dt;
    }
    double left = 0;
    // The result is not needed: startNextRun never returns NONE, so the chain never reports that
    // it is done.
    handOverTime(*this, _phase, dt, left);
    return 0;
}

// The phase is kept within one run, so that it never grows however long the action runs.
NextRun RepeatForever::startNextRun() {
    double duration = _inner->getDuration();
    _inner->startWithTarget(_target);
    // Handing time over to a run of no length would loop within this step without end.
    if (duration <= TIME_EPSILON) {
        _phase = 0;
        return NextRun::NEXT_STEP;
    }
    // With a duration of 1 and a phase of 1.25, the new run begins at 0.25.
    _phase -= duration;
    return NextRun::HAND_OVER;
}

void RepeatForever::stop() {
    if (_inner && _inner->getTarget()) _inner->stop();
    Action::stop();
}

} // namespace engine
