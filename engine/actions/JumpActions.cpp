/*
 * Moves a node along a straight offset with parabolic hops on top; JumpTo reuses all of this and
 * only works out the offset at start.
 */
#include "actions/JumpActions.h"

#include "base/Log.h"
#include "scene/Node.h"

#include <cmath>

namespace engine {

JumpBy::JumpBy(float duration, const Vec2& delta, float height, int jumps)
    : ActionInterval(duration), _delta(delta), _height(height), _jumps(jumps) {
    if (_jumps < 0) {
        logWarn("jump: %d jumps asked for, moving without hops", jumps);
        _jumps = 0;
    }
}

RefPtr<JumpBy> JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return makeRef<JumpBy>(duration, delta, height, jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = _previous = target->getPosition();
}

void JumpBy::update(float t) {
    if (!_target) return;
    float hop = std::fmod(t * static_cast<float>(_jumps), 1.f);
    // A t below 0, as an easing curve can give, leaves a negative remainder; this brings it back
    // into 0..1.
    if (hop < 0) hop += 1;
    // 4 * hop * (1 - hop) is 0 at both ends and 1 at hop 0.5, so a height of 50 peaks at 50.
    float y = _height * 4 * hop * (1 - hop) + _delta.y * t;
    // Takes in movement made by others since the last update.
    _start += _target->getPosition() - _previous;
    Vec2 position = _start + Vec2(_delta.x * t, y);
    _target->setPosition(position);
    _previous = position;
}

RefPtr<JumpTo> JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return makeRef<JumpTo>(duration, position, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    if (target) _delta = _end - target->getPosition();
}

} // namespace engine
