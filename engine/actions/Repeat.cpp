#include "actions/Repeat.h"

#include "base/Log.h"

#include <algorithm>

namespace engine {

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action ? action->getDuration() * times : 0), _inner(action), _times(action ? times : 0) {
    if (!action) logWarn("repeat: no action given, nothing to repeat");
}

RefPtr<Repeat> Repeat::create(FiniteTimeAction* action, unsigned times) {
    return makeRef<Repeat>(action, times);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _count = 0;
    _phase = 0;
    if (_times > 0) _inner->startWithTarget(target);
}

double Repeat::step(double dt) {
    if (_done) return dt;
    _elapsed += dt;
    if (_times == 0) {
        _done = true;
        return dt;
    }
    _phase += dt;
    double given = dt;
    while (true) {
        _inner->step(given);
        if (!_target) return 0; // the inner action stopped us
        if (!_inner->isDone()) return 0;
        _phase -= _inner->getDuration();
        given = std::max(0.0, _phase);
        if (++_count == _times) break;
        _inner->startWithTarget(_target);
    }
    _done = true;
    return given;
}

void Repeat::update(float t) {
    if (!_target || _done) return;
    double goal = t >= 1 ? _duration : t * _duration;
    if (goal >= _elapsed) step(goal - _elapsed);
}

void Repeat::stop() {
    if (!_done && _times > 0 && _inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

} // namespace engine
