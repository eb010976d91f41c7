/*
 * Plays one inner action a fixed number of times by restarting it, while handOverTime decides when
 * a run ends and carries its unused time into the next.
 */
#include "actions/Repeat.h"

#include "base/Log.h"

namespace engine {

// A null action forces _times to 0, and the checks on _times then keep _inner from being
// dereferenced.
Repeat::Repeat(const RefPtr<FiniteTimeAction>& action, unsigned times)
    : CompositeAction(action ? action->getDuration() * times : 0), _inner(action),
      _times(action ? times : 0) {
    if (!action) logWarn("repeat: no action given, nothing to repeat");
}

RefPtr<Repeat> Repeat::create(const RefPtr<FiniteTimeAction>& action, unsigned times) {
    return makeRef<Repeat>(action, times);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _count = 0;
    if (_times > 0) _inner->startWithTarget(target);
}

double Repeat::step(double dt) {
    if (_done) return dt;
    double left = dt;
    if (_times == 0) {
        _elapsed += dt;
    } else if (!handOverTime(*this, _elapsed, dt, left)) {
        return 0;
    }
    _done = true;
    return left;
}

NextRun Repeat::startNextRun() {
    // _count is the number of finished runs: with _times 3, the third finish ends the chain.
    if (++_count == _times) return NextRun::NONE;
    _inner->startWithTarget(_target);
    return NextRun::HAND_OVER;
}

void Repeat::stop() {
    if (!_done && _times > 0 && _inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

} // namespace engine
