/*
 * Swaps a sprite's picture in a single update; a frame held directly wins, and otherwise the name
 * is looked up in the cache at that moment.
 */
#include "actions/ShowPicture.h"

#include "base/Log.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"

namespace engine {

RefPtr<ShowPicture> ShowPicture::create(const RefPtr<SpriteFrame>& frame) {
    if (!frame) logWarn("show picture: no frame given, the picture will stay");
    return makeRef<ShowPicture>(frame.get(), "");
}

// An unknown name is not noticed here but logged when the action runs.
RefPtr<ShowPicture> ShowPicture::create(const std::string& frameName) {
    return makeRef<ShowPicture>(nullptr, frameName);
}

void ShowPicture::update(float) {
    if (!_target) return;
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (!sprite) {
        logWarn("show picture: target %s is not a sprite, left as it is", _target->typeName());
        return;
    }
    SpriteFrame* frame = _frame.get();
    if (!frame && !_frameName.empty()) {
        frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(_frameName);
        if (!frame) logMissingAsset("frame", _frameName);
    }
    // With no frame found the sprite keeps its picture.
    if (frame) sprite->setSpriteFrame(frame);
}

} // namespace engine
