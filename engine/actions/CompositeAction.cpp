/*
 * Turns progress into a forward step: with duration 2 and 0.6 elapsed, t = 0.5 steps by 0.4.
 */
#include "actions/CompositeAction.h"

namespace engine {

void CompositeAction::update(float t) {
    if (!_target || _done) return;
    double goal = t >= 1 ? _duration : t * _duration;
    if (goal >= _elapsed) step(goal - _elapsed);
}

} // namespace engine
