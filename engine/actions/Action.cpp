/*
 * Keeps the time for actions: intervals turn elapsed seconds into progress for update, instants
 * apply progress 1 and finish in a single step.
 */
#include "actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
    _done = false;
}

void Action::stop() {
    _target = nullptr;
}

void Action::update(float) {}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
}

double ActionInterval::step(double dt) {
    _elapsed += dt;
    bool finished = _elapsed >= _duration - TIME_EPSILON;
    float t = (_duration <= 0 || finished) ? 1.f : static_cast<float>(_elapsed / _duration);
    update(t);
    if (!finished) return 0;
    _done = true;
    // With duration 0.5, a step from 0.4 by 0.25 returns 0.15; ending just short, within the
    // tolerance, would give a negative rest, hence the max.
    return std::max(0.0, _elapsed - _duration);
}

double ActionInstant::step(double dt) {
    update(1);
    _done = true;
    return dt;
}

} // namespace engine
