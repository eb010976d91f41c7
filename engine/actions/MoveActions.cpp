/*
 * Slides a node along an offset on top of whatever else moves it; MoveTo derives that offset at
 * start and reuses MoveBy's update.
 */
#include "actions/MoveActions.h"

#include "scene/Node.h"

namespace engine {

RefPtr<MoveBy> MoveBy::create(float duration, const Vec2& delta) {
    return makeRef<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = _previous = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) return;
    // If something else moved the node by 5 since the last update, the start shifts by 5 too.
    _start += _target->getPosition() - _previous;
    Vec2 position = _start + _delta * t;
    _target->setPosition(position);
    _previous = position;
}

RefPtr<MoveTo> MoveTo::create(float duration, const Vec2& position) {
    return makeRef<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    if (target) _delta = _end - target->getPosition();
}

} // namespace engine
