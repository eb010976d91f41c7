#include "actions/Sequence.h"

#include <algorithm>

namespace engine {

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions)
    : ActionInterval(0), _actions(std::move(actions)) {
    double end = 0;
    for (auto& action : _actions) {
        end += action->getDuration();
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
    _elapsed += dt;
    double given = dt;
    double left = dt;
    while (_current < _actions.size()) {
        FiniteTimeAction* action = _actions[_current].get();
        action->step(given);
        if (!_target) return 0; // a step stopped us (a call that stopped the node's actions)
        if (!action->isDone()) return 0;
        left = std::max(0.0, _elapsed - _ends[_current]);
        if (++_current == _actions.size()) break;
        // Started now, and stepped even with nothing left so that its start state shows this frame.
        _actions[_current]->startWithTarget(_target);
        given = left;
    }
    _done = true;
    return left;
}

void Sequence::update(float t) {
    if (!_target || _done) return;
    double goal = t >= 1 ? _duration : t * _duration;
    if (goal >= _elapsed) step(goal - _elapsed);
}

void Sequence::stop() {
    if (!_done && _current < _actions.size() && _actions[_current]->getTarget()) _actions[_current]->stop();
    ActionInterval::stop();
}

} // namespace engine
