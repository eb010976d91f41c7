/*
 * Fades a node's opacity from the value read at start to a fixed goal.
 */
#include "actions/FadeActions.h"

#include "actions/ColorMix.h"
#include "scene/Node.h"

namespace engine {

RefPtr<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
    return makeRef<FadeTo>(duration, opacity);
}
RefPtr<FadeIn> FadeIn::create(float duration) {
    return makeRef<FadeIn>(duration);
}
RefPtr<FadeOut> FadeOut::create(float duration) {
    return makeRef<FadeOut>(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start rather than at creation, so a fade started again begins from the opacity of
    // that moment.
    if (target) _from = target->getOpacity();
}

void FadeTo::update(float t) {
    // From 200 to 0, t = 0.25 gives 150.
    if (_target) _target->setOpacity(mixChannel(_from, _to, t));
}

} // namespace engine
