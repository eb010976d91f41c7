/*
 * Runs a list of actions side by side on one target. Its duration is the longest of theirs, a step
 * passes the same dt to those still unfinished, and the whole is done once none is left. A child
 * may stop the whole group, so the start and step loops check _target before going on.
 */
#include "actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions)
    : CompositeAction(0), _actions(std::move(actions)) {
    for (auto& action : _actions)
        _duration = std::max(_duration, action->getDuration());
}

RefPtr<Spawn> Spawn::createWithArray(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> present;
    for (auto& action : actions)
        if (action) present.push_back(action);
    return makeRef<Spawn>(std::move(present));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto& action : _actions) {
        action->startWithTarget(target);
        if (!_target) return;
    }
}

double Spawn::step(double dt) {
    if (_done) return dt;
    _elapsed += dt;
    // Stays true for an empty list, which therefore ends on its first step.
    bool allDone = true;
    for (auto& action : _actions) {
        if (action->isDone()) continue;
        action->step(dt);
        if (!_target) return 0; // a call among them stopped us
        allDone = allDone && action->isDone();
    }
    if (!allDone) return 0;
    _done = true;
    // With a duration of 2 and 2.1 elapsed, 0.1 is handed back; what the children's own steps
    // return is not used.
    return std::max(0.0, _elapsed - _duration);
}

void Spawn::stop() {
    if (!_done)
        for (auto& action : _actions)
            if (!action->isDone() && action->getTarget()) action->stop();
    ActionInterval::stop();
}

} // namespace engine
