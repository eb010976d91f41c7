/*
 * Builds actions from plain numbers, so that callers need not name the action classes. Most
 * functions pass their arguments to one create method, with x and y joined into a Vec2. Swing and
 * shake assemble a sequence through a shared helper, frames first looks its pictures up in the
 * sprite frame cache, and the easings wrap a given action in an ActionEase that differs only in
 * curve and parameter. Nothing moves here: a result still has to be started on a node and stepped.
 */
#include "actions/ActionBuilders.h"

#include "actions/ActionEase.h"
#include "actions/Animate.h"
#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/FadeActions.h"
#include "actions/InstantActions.h"
#include "actions/JumpActions.h"
#include "actions/MoveActions.h"
#include "actions/Repeat.h"
#include "actions/RepeatForever.h"
#include "actions/RotateActions.h"
#include "actions/ScaleActions.h"
#include "actions/TweenFunctions.h"
#include "base/Log.h"
#include "scene/SpriteFrameCache.h"

#include <vector>

namespace engine::actions {
namespace {
// Calls step once per index, and both callers create a new action in it, so no two entries share a
// start state or elapsed time. The flag is true for even indexes: three steps go forth, back,
// forth. With steps at zero or below, the sequence is made from an empty list.
template <class Step> IntervalRef backAndForth(int steps, Step step) {
    std::vector<ActionRef> all;
    for (int i = 0; i < steps; ++i)
        all.push_back(step(i % 2 == 0));
    return Sequence::createWithArray(all);
}
} // namespace

IntervalRef repeat(unsigned times, const ActionRef& action) {
    return Repeat::create(action, times);
}
RefPtr<Action> forever(const ActionRef& action) {
    return RepeatForever::create(action);
}
IntervalRef delay(float t) {
    return DelayTime::create(t);
}
IntervalRef moveBy(float t, float dx, float dy) {
    return MoveBy::create(t, Vec2(dx, dy));
}
IntervalRef moveTo(float t, float x, float y) {
    return MoveTo::create(t, Vec2(x, y));
}
IntervalRef jumpBy(float t, float dx, float dy, float height, int jumps) {
    return JumpBy::create(t, Vec2(dx, dy), height, jumps);
}
IntervalRef scaleTo(float t, float s) {
    return ScaleTo::create(t, s);
}
IntervalRef scaleTo(float t, float sx, float sy) {
    return ScaleTo::create(t, sx, sy);
}
IntervalRef rotateBy(float t, float degrees) {
    return RotateBy::create(t, degrees);
}
IntervalRef rotateTo(float t, float degrees) {
    return RotateTo::create(t, degrees);
}
// swing(0.1f, 10, 3) turns by 10, -10 and 10 degrees, so it ends 10 degrees away from where it
// began.
IntervalRef swing(float t, float degrees, int steps) {
    return backAndForth(steps, [t, degrees](bool forth) { return rotateBy(t, forth ? degrees : -degrees); });
}
IntervalRef shake(float t, float dx, float dy, int steps) {
    return backAndForth(steps,
                        [t, dx, dy](bool forth) { return forth ? moveBy(t, dx, dy) : moveBy(t, -dx, -dy); });
}
IntervalRef fadeIn(float t) {
    return FadeIn::create(t);
}
IntervalRef fadeOut(float t) {
    return FadeOut::create(t);
}
ActionRef place(float x, float y) {
    return Place::create(Vec2(x, y));
}
ActionRef flipX(bool on) {
    return FlipX::create(on);
}

IntervalRef frames(std::initializer_list<const char*> names, float d) {
    std::vector<SpriteFrame*> list;
    auto* cache = SpriteFrameCache::getInstance();
    for (const char* name : names) {
        SpriteFrame* frame = cache->getSpriteFrameByName(name);
        // The name is known only here, so it is logged here. The null still goes into the list and
        // createWithSpriteFrames drops it: three names with one missing at d = 0.1 play for 0.2
        // seconds.
        if (!frame) logMissingAsset("frame", name);
        list.push_back(frame);
    }
    return Animate::create(Animation::createWithSpriteFrames(list, d));
}

ActionRef call(std::function<void()> function) {
    return CallFunc::create(std::move(function));
}

// A rate that is zero, negative or not finite becomes 1 before the curve sees it.
IntervalRef easeIn(float rate, const IntervalRef& action) {
    return ActionEase::create(action, tween::easeIn, ActionEase::checkedParameter("easeIn", rate, 1));
}
IntervalRef easeOut(float rate, const IntervalRef& action) {
    return ActionEase::create(action, tween::easeOut, ActionEase::checkedParameter("easeOut", rate, 1));
}
IntervalRef easeInOut(float rate, const IntervalRef& action) {
    return ActionEase::create(action, tween::easeInOut, ActionEase::checkedParameter("easeInOut", rate, 1));
}
IntervalRef elasticOut(const IntervalRef& action) {
    return elasticOut(0.3f, action);
}
IntervalRef elasticOut(float period, const IntervalRef& action) {
    return ActionEase::create(action, tween::elasticOut,
                              ActionEase::checkedParameter("elasticOut", period, 0.3f));
}

// The curves without a parameter, as the wrapper's curve type.
template <float (*Curve)(float)> float unparameterised(float t, float) {
    // ActionEase stores a plain function pointer taking two floats. The curve is a template
    // argument because such a pointer has no room for captured state.
    return Curve(t);
}

IntervalRef backIn(const IntervalRef& action) {
    return ActionEase::create(action, unparameterised<tween::backIn>);
}
IntervalRef backOut(const IntervalRef& action) {
    return ActionEase::create(action, unparameterised<tween::backOut>);
}
IntervalRef bounceOut(const IntervalRef& action) {
    return ActionEase::create(action, unparameterised<tween::bounceOut>);
}
IntervalRef sineIn(const IntervalRef& action) {
    return ActionEase::create(action, unparameterised<tween::sineIn>);
}
IntervalRef sineOut(const IntervalRef& action) {
    return ActionEase::create(action, unparameterised<tween::sineOut>);
}
IntervalRef sineInOut(const IntervalRef& action) {
    return ActionEase::create(action, unparameterised<tween::sineInOut>);
}

} // namespace engine::actions
