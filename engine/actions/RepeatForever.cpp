#include "actions/RepeatForever.h"

#include "base/Log.h"

#include <algorithm>

namespace engine {

RepeatForever::RepeatForever(FiniteTimeAction* action) : _inner(action) {
    if (!action) logWarn("repeat forever: no action given, nothing to repeat");
}

RefPtr<RepeatForever> RepeatForever::create(FiniteTimeAction* action) {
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
    _phase += dt;
    double given = dt;
    while (true) {
        _inner->step(given);
        if (!_target) return 0; // the inner action stopped us
        if (!_inner->isDone()) return 0;
        double duration = _inner->getDuration();
        _inner->startWithTarget(_target);
        if (duration <= TIME_EPSILON) {
            _phase = 0;
            return 0;
        }
        _phase -= duration;
        given = std::max(0.0, _phase);
    }
}

void RepeatForever::stop() {
    if (_inner && _inner->getTarget()) _inner->stop();
    Action::stop();
}

} // namespace engine
