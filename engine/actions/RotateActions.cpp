/*
 * Turns a node by interpolating from the rotation read at start, either by a given angle or along
 * the shorter arc to a target angle.
 */
#include "actions/RotateActions.h"

#include "scene/Node.h"

#include <cmath>

namespace engine {

RefPtr<RotateBy> RotateBy::create(float duration, float degrees) {
    return makeRef<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _degrees * t);
}

RefPtr<RotateTo> RotateTo::create(float duration, float degrees) {
    return makeRef<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _start = target->getRotation();
    // fmod drops whole turns first, so one correction by 360 is enough. From 350 to 10 the
    // difference is -340, which becomes 20: the node turns towards 370 and is set to 10 at the
    // end.
    _difference = std::fmod(_end - _start, 360.f);
    if (_difference > 180) _difference -= 360;
    if (_difference < -180) _difference += 360;
}

void RotateTo::update(float t) {
    if (!_target) return;
    // start + difference is the asked angle give or take whole turns; end on the asked value itself.
    _target->setRotation(t == 1 ? _end : _start + _difference * t);
}

} // namespace engine
