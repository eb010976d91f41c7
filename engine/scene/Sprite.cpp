#include "scene/Sprite.h"

#include "base/Log.h"
#include "scene/SpriteFrameCache.h"
#include "scene/TextureCache.h"

namespace engine {
namespace {
// Sprites turn and scale about their centre, as in every common 2D engine.
RefPtr<Sprite> centred() {
    auto sprite = makeRef<Sprite>();
    sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return sprite;
}

SpriteFrame* namedFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    // The app's resource module counts on the engine to report the frame it could not find.
    if (!frame) logMissingAsset("frame", name);
    return frame;
}
} // namespace

RefPtr<Sprite> Sprite::create() {
    return centred();
}

RefPtr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = centred();
    sprite->initWithFile(file);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto sprite = centred();
    sprite->initWithSpriteFrame(frame);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    auto sprite = centred();
    if (!sprite->initWithSpriteFrameName(name)) return nullptr;
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    auto sprite = centred();
    sprite->initWithTexture(texture, rect);
    return sprite;
}

bool Sprite::init() {
    _frame.reset();
    _pictureName.clear();
    setContentSize(Size::ZERO);
    return true;
}

// On failure the sprite keeps the picture it had (none, when just created).
bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    setSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), file));
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        logWarn("sprite: no frame given");
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = namedFrame(name);
    if (!frame) return false;
    setSpriteFrame(frame);
    _pictureName = name; // the name asked for, even for an alias or a frame made without a name
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) {
        logWarn("sprite: no texture given");
        return false;
    }
    setSpriteFrame(SpriteFrame::createWithTexture(texture, rect, texture->getPath()));
    return true;
}

void Sprite::setSpriteFrame(const RefPtr<SpriteFrame>& frame) {
    if (!frame) {
        logWarn("sprite %s: no frame given, picture kept", _pictureName.c_str());
        return;
    }
    _frame = frame;
    _pictureName = frame->getName();
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    initWithSpriteFrameName(name);
}

} // namespace engine
