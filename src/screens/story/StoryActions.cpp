#include "screens/story/StoryActions.h"

#include "base/Log.h"
#include "scene/SpriteFrameCache.h"

#include <vector>

using namespace engine;

namespace StoryActions {

ActionRef repeat(unsigned times, const ActionRef& action) {
    return Repeat::create(action.get(), times);
}
ActionRef delay(float t) {
    return DelayTime::create(t);
}
ActionRef moveBy(float t, float dx, float dy) {
    return MoveBy::create(t, Vec2(dx, dy));
}
ActionRef moveTo(float t, float x, float y) {
    return MoveTo::create(t, Vec2(x, y));
}
ActionRef jumpBy(float t, float dx, float dy, float height, int jumps) {
    return JumpBy::create(t, Vec2(dx, dy), height, jumps);
}
ActionRef scaleTo(float t, float s) {
    return ScaleTo::create(t, s);
}
ActionRef scaleTo(float t, float sx, float sy) {
    return ScaleTo::create(t, sx, sy);
}
ActionRef rotateBy(float t, float degrees) {
    return RotateBy::create(t, degrees);
}
ActionRef fadeIn(float t) {
    return FadeIn::create(t);
}
ActionRef fadeOut(float t) {
    return FadeOut::create(t);
}
ActionRef place(float x, float y) {
    return Place::create(Vec2(x, y));
}
ActionRef flipX(bool on) {
    return FlipX::create(on);
}

ActionRef easeIn(float rate, const ActionRef& action) {
    return EaseIn::create(static_cast<ActionInterval*>(action.get()), rate);
}
ActionRef easeOut(float rate, const ActionRef& action) {
    return EaseOut::create(static_cast<ActionInterval*>(action.get()), rate);
}

ActionRef frames(std::initializer_list<const char*> names, float d) {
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
