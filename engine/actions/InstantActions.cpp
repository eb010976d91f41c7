/*
 * Changes one property of the target at once. The instant step calls update, which does the work
 * and ignores its progress argument; without a target nothing happens. The flips need a sprite and
 * share a helper to get it, while the others work on any node.
 */
#include "actions/InstantActions.h"

#include "base/Log.h"
#include "scene/Sprite.h"

namespace engine {
namespace {
// Returns null both for no target, silently, and for a node of another type, with a warning that
// names the action; callers only test the result.
Sprite* spriteOf(Node* target, const char* action) {
    if (!target) return nullptr;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) logWarn("%s: target %s is not a sprite, left as it is", action, target->typeName());
    return sprite;
}
} // namespace

RefPtr<Show> Show::create() {
    return makeRef<Show>();
}
void Show::update(float) {
    if (_target) _target->setVisible(true);
}

RefPtr<Hide> Hide::create() {
    return makeRef<Hide>();
}
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

RefPtr<ToggleVisibility> ToggleVisibility::create() {
    return makeRef<ToggleVisibility>();
}
void ToggleVisibility::update(float) {
    // Depends on the state found when it runs, so a second run undoes the first, unlike show and
    // hide.
    if (_target) _target->setVisible(!_target->isVisible());
}

RefPtr<Place> Place::create(const Vec2& position) {
    return makeRef<Place>(position);
}
void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

RefPtr<FlipX> FlipX::create(bool flipped) {
    return makeRef<FlipX>(flipped);
}
void FlipX::update(float) {
    if (Sprite* sprite = spriteOf(_target, "flip x")) sprite->setFlippedX(_flipped);
}

RefPtr<FlipY> FlipY::create(bool flipped) {
    return makeRef<FlipY>(flipped);
}
void FlipY::update(float) {
    if (Sprite* sprite = spriteOf(_target, "flip y")) sprite->setFlippedY(_flipped);
}

RefPtr<RemoveSelf> RemoveSelf::create(bool cleanup) {
    return makeRef<RemoveSelf>(cleanup);
}
void RemoveSelf::update(float) {
    // The flag is only passed on; the node does the removal.
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

} // namespace engine
