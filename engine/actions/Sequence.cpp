/*
 * Plays actions in order on one target. The constructor turns durations into running end times,
 * handOverTime steps the current action against them, and startNextRun moves _current on until the
 * list runs out. The constructor needs a list without nulls, which createWithArray provides.
 */
#include "actions/Sequence.h"

namespace engine {

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions)
    : CompositeAction(0), _actions(std::move(actions)) {
    double end = 0;
    for (auto& action : _actions) {
        end += action->getDuration();
        // Durations 1, 2 and 0.5 give ends 1, 3 and 3.5.
        _ends.push_back(end);
    }
    _duration = end;
}

RefPtr<Sequence> Sequence::createWithArray(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> present;
    for (auto& action : actions)
        if (action) present.push_back(action);
    return makeRef<Sequence>(std::move(present));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    if (!_actions.empty()) _actions[0]->startWithTarget(target);
}

double Sequence::step(double dt) {
    if (_done) return dt;
    double left = dt;
    if (_actions.empty()) {
        _elapsed += dt;
    } else if (!handOverTime(*this, _elapsed, dt, left)) {
        return 0;
    }
    _done = true;
    return left;
}

// Started now, and stepped even with nothing left so that its start state shows this frame.
NextRun Sequence::startNextRun() {
    if (++_current == _actions.size()) return NextRun::NONE;
    _actions[_current]->startWithTarget(_target);
    return NextRun::HAND_OVER;
}

void Sequence::stop() {
    // Earlier steps have finished and later ones have not started, so only the current one may
    // need stopping.
    if (!_done && _current < _actions.size() && _actions[_current]->getTarget()) _actions[_current]->stop();
    ActionInterval::stop();
}

} // namespace engine
