/*
 * Interpolates a node's two scale axes from the values read at start; ScaleBy shares the update
 * and only computes other end values.
 */
#include "actions/ScaleActions.h"

#include "scene/Node.h"

namespace engine {

RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return makeRef<ScaleTo>(duration, scale, scale);
}

RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeRef<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float factor) {
    return makeRef<ScaleBy>(duration, factor, factor);
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return makeRef<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Must follow the base start, which reads the current scale. Each start multiplies anew:
    // factor 2 from 1.5 ends at 3, and a second run from there ends at 6.
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

} // namespace engine
