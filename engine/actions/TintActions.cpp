/*
 * Blends a node's colour from the one read at start; TintBy reuses this with an end derived from
 * that colour.
 */
#include "actions/TintActions.h"

#include "actions/ColorMix.h"
#include "scene/Node.h"

namespace engine {

RefPtr<TintTo> TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return makeRef<TintTo>(duration, Color3B{red, green, blue});
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    _target->setColor(Color3B{mixChannel(_from.r, _to[0], t), mixChannel(_from.g, _to[1], t),
                              mixChannel(_from.b, _to[2], t)});
}

RefPtr<TintBy> TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return makeRef<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    // Red 200 with a delta of 100 aims at 300, not 255, so it is at 250 halfway and the pace of
    // the change is kept.
    _to[0] = _from.r + _delta[0];
    _to[1] = _from.g + _delta[1];
    _to[2] = _from.b + _delta[2];
}

} // namespace engine
