/*
 * Wraps the engine's action classes in short builder functions, so that a timed sequence reads as
 * nested calls. Most of them only turn plain numbers into vectors and pass them on; swing and
 * shake build a sequence of alternating steps, and frames looks its pictures up in the sprite
 * frame cache.
 */
#include "screens/story/StoryActions.h"

#include "base/Log.h"
#include "scene/SpriteFrameCache.h"

#include <vector>

using namespace engine;

namespace StoryActions {
namespace {
// Even steps go forth and odd ones back. An even count ends where it began: four steps of 5
// degrees give +5, -5, +5, -5. An odd count ends one step away.
template <class Step> IntervalRef backAndForth(int steps, Step step) {
    std::vector<ActionRef> all;
    for (int i = 0; i < steps; ++i)
        all.push_back(step(i % 2 == 0));
    return Sequence::createWithArray(all);
}
} // namespace

IntervalRef repeat(unsigned times, const ActionRef& action) {
    return Repeat::create(action.get(), times);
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
// Place and flip take effect at once and have no duration, hence ActionRef instead of IntervalRef.
ActionRef place(float x, float y) {
    return Place::create(Vec2(x, y));
}
ActionRef flipX(bool on) {
    return FlipX::create(on);
}

IntervalRef easeIn(float rate, const IntervalRef& action) {
    return EaseIn::create(action.get(), rate);
}
IntervalRef easeOut(float rate, const IntervalRef& action) {
    return EaseOut::create(action.get(), rate);
}
IntervalRef bounceOut(const IntervalRef& action) {
    return EaseBounceOut::create(action.get());
}
// An endless action never finishes, so a step put after it in a sequence would not be reached.
RefPtr<Action> forever(const ActionRef& action) {
    return RepeatForever::create(action.get());
}

// Each name is shown for d seconds, so repeating a name holds its picture: six names at 0.2 s last
// 1.2 s. The frames must be in the cache beforehand; a name not found there is logged.
IntervalRef frames(std::initializer_list<const char*> names, float d) {
    std::vector<SpriteFrame*> list;
    auto* cache = SpriteFrameCache::getInstance();
    for (const char* name : names) {
        SpriteFrame* frame = cache->getSpriteFrameByName(name);
        if (!frame) logMissingAsset("frame", name);
        list.push_back(frame);
    }
    return Animate::create(Animation::createWithSpriteFrames(list, d));
}

ActionRef call(std::function<void()> function) {
    return CallFunc::create(std::move(function));
}

} // namespace StoryActions
