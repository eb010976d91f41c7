/*
 * Plays an animation by turning progress into a frame index and giving the sprite that frame when
 * the index changes. Starting resets the remembered index, so a restarted action sets its first
 * frame again.
 */
#include "actions/Animate.h"

#include "base/Log.h"
#include "scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate::Animate(const RefPtr<Animation>& animation)
    : ActionInterval(animation ? animation->getDuration() : 0), _animation(animation) {
    if (!animation) logWarn("animate: no animation given, nothing to play");
}

RefPtr<Animate> Animate::create(const RefPtr<Animation>& animation) {
    return makeRef<Animate>(animation);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _shown = -1;
    if (target && !dynamic_cast<Sprite*>(target))
        logWarn("animate: target %s is not a sprite, nothing to play", target->typeName());
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (!sprite || !_animation || _animation->getFrames().empty()) return;
    const auto& frames = _animation->getFrames();
    long count = static_cast<long>(frames.size());
    // Units count frames over all loops. With 3 frames and 2 loops there are 6: t = 0.5 gives unit
    // 3, which is frame 0 of the second loop, and t = 1 gives unit 5, the last frame.
    long units = count * static_cast<long>(_animation->getLoops());
    // The small bias puts a frame change due exactly on a frame's time into that frame despite float t.
    long unit = t >= 1 ? units - 1 : static_cast<long>(std::floor(std::max(t, 0.f) * units + 1e-4f));
    long index = std::clamp(unit, 0L, units - 1) % count;
    // Many updates fall within one frame's time; only a change reaches the sprite.
    if (index == _shown) return;
    _shown = index;
    sprite->setSpriteFrame(frames[static_cast<size_t>(index)].get());
}

} // namespace engine
