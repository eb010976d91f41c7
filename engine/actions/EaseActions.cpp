/*
 * Gives each easing curve a class of its own: create hands over the inner action and ease maps
 * progress through one function in tween. The curves with a rate or period read it from a field
 * set in the constructor; the others depend on t alone.
 */
#include "actions/EaseActions.h"

#include "actions/TweenFunctions.h"

namespace engine {

RefPtr<EaseIn> EaseIn::create(ActionInterval* action, float rate) {
    return makeRef<EaseIn>(action, rate);
}
float EaseIn::ease(float t) const {
    // The constructor has replaced a rate such as 0 or -2 by 1, so the curve gets a finite,
    // positive power.
    return tween::easeIn(t, _rate);
}

RefPtr<EaseOut> EaseOut::create(ActionInterval* action, float rate) {
    return makeRef<EaseOut>(action, rate);
}
float EaseOut::ease(float t) const {
    return tween::easeOut(t, _rate);
}

RefPtr<EaseInOut> EaseInOut::create(ActionInterval* action, float rate) {
    return makeRef<EaseInOut>(action, rate);
}
float EaseInOut::ease(float t) const {
    return tween::easeInOut(t, _rate);
}

RefPtr<EaseElasticOut> EaseElasticOut::create(ActionInterval* action, float period) {
    return makeRef<EaseElasticOut>(action, period);
}
float EaseElasticOut::ease(float t) const {
    // A bad period has become 0.3 by now, not 1 as a bad rate does.
    return tween::elasticOut(t, _period);
}

RefPtr<EaseBackIn> EaseBackIn::create(ActionInterval* action) {
    return makeRef<EaseBackIn>(action);
}
float EaseBackIn::ease(float t) const {
    // No field is involved, so one t gives the same result for every instance.
    return tween::backIn(t);
}

RefPtr<EaseBackOut> EaseBackOut::create(ActionInterval* action) {
    return makeRef<EaseBackOut>(action);
}
float EaseBackOut::ease(float t) const {
    return tween::backOut(t);
}

RefPtr<EaseBounceOut> EaseBounceOut::create(ActionInterval* action) {
    return makeRef<EaseBounceOut>(action);
}
float EaseBounceOut::ease(float t) const {
    return tween::bounceOut(t);
}

RefPtr<EaseSineIn> EaseSineIn::create(ActionInterval* action) {
    return makeRef<EaseSineIn>(action);
}
float EaseSineIn::ease(float t) const {
    return tween::sineIn(t);
}

RefPtr<EaseSineOut> EaseSineOut::create(ActionInterval* action) {
    return makeRef<EaseSineOut>(action);
}
float EaseSineOut::ease(float t) const {
    return tween::sineOut(t);
}

RefPtr<EaseSineInOut> EaseSineInOut::create(ActionInterval* action) {
    return makeRef<EaseSineInOut>(action);
}
float EaseSineInOut::ease(float t) const {
    return tween::sineInOut(t);
}

} // namespace engine
