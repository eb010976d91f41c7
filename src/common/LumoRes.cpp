/*
 * Turns picture names into sprites, buttons and particle textures. A pack must be loaded before
 * its frame names can be found, since createSprite and initSprite look only in the shared frame
 * cache. For a button, buttonImages gets three sprites from pictureFor and prepares the pressed
 * and disabled ones, then createButton or initButton hands them to the menu item. An unknown frame
 * name is logged and leaves an empty or unchanged sprite.
 */
#include "common/LumoRes.h"

#include "base/Log.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"
#include "scene/TextureCache.h"

using namespace engine;

int LumoRes::mode = 1;

namespace {
std::string packPath(const std::string& name) {
    return "tpack/" + name;
}
} // namespace

RefPtr<Sprite> LumoRes::createSprite(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        // Callers never check: an empty sprite keeps them safe.
        logMissingAsset("frame", name);
        return Sprite::create();
    }
    return Sprite::createWithSpriteFrame(frame);
}

void LumoRes::loadTexturePack(const std::string& name) {
    // In other modes loading and unloading do nothing, while lookups still go to the frame cache.
    if (mode != 1) return;
    std::string base = packPath(name);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(base + ".plist", base + ".png");
}

void LumoRes::unloadTexturePack(const std::string& name) {
    if (mode != 1) return;
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(packPath(name) + ".plist");
    // The pack's picture goes too once the sprites still showing it are gone, as a phone frees it.
    TextureCache::getInstance()->removeTextureForKey(packPath(name) + ".png");
}

// The pressed image is a tenth smaller each way, and the kind chooses where that gap falls: 0
// centres the image, 1 to 7 go clockwise from the top middle to the left middle, and any other
// value means top left. For a 200 x 100 button the gap is 20 x 10, so kind 0 gives (10, 5), kind 2
// (20, 10) and kind 6 (0, 0).
Vec2 LumoRes::pressedOffset(int kind, const Size& size) {
    float fullW = size.width - size.width * 0.9f, fullH = size.height - size.height * 0.9f;
    float halfW = fullW / 2, halfH = fullH / 2;
    switch (kind) {
    case 0:
        return {halfW, halfH};
    case 1:
        return {halfW, fullH};
    case 2:
        return {fullW, fullH};
    case 3:
        return {fullW, halfH}; // middle of the right edge: no caller uses it
    case 4:
        return {fullW, 0};
    case 5:
        return {halfW, 0};
    case 6:
        return {0, 0};
    case 7:
        return {0, halfH};
    default:
        return {0, fullH};
    }
}

// With direct the name is a picture file; otherwise it is a frame of a loaded pack.
RefPtr<Sprite> LumoRes::pictureFor(const std::string& file, bool direct) {
    return direct ? Sprite::create(file) : createSprite(file);
}

LumoRes::Images LumoRes::buttonImages(const std::string& file, int kind, bool direct, bool greyDisabled) {
    Images images{pictureFor(file, direct), pictureFor(file, direct), pictureFor(file, direct)};
    images.pressed->setColor(Color3B::GRAY);
    // This scale and the 0.9 in pressedOffset have to change together, and the offset counts from
    // the bottom left anchor set below.
    images.pressed->setScale(0.9f);
    images.pressed->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    images.pressed->setPosition(pressedOffset(kind, images.normal->getContentSize()));
    if (greyDisabled) images.disabled->setColor(Color3B::GRAY);
    return images;
}

RefPtr<MenuItemSprite> LumoRes::createButton(const std::string& file, MenuItem::Callback callback, int kind,
                                             bool direct) {
    Images images = buttonImages(file, kind, direct, true);
    return MenuItemSprite::create(images.normal, images.pressed, images.disabled, std::move(callback));
}

RefPtr<MenuItemSprite> LumoRes::createButton(const std::string& file, int kind, bool direct) {
    return createButton(file, nullptr, kind, direct);
}

bool LumoRes::initButton(MenuItemSprite* button, const std::string& file, MenuItem::Callback callback,
                         int kind, bool direct) {
    if (!button) return false;
    // The disabled image keeps its full colour here, unlike the one createButton makes.
    Images images = buttonImages(file, kind, direct, false);
    return button->initWithNormalSprite(images.normal, images.pressed, images.disabled, std::move(callback));
}

void LumoRes::initSprite(Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        logMissingAsset("frame", name);
        return;
    }
    sprite->setSpriteFrame(frame);
}

void LumoRes::setParticleTexture(ParticleSystem* particles, const std::string& name) {
    if (!particles) return;
    RefPtr<Sprite> sprite = createSprite(name);
    // The empty sprite made for an unknown frame has no texture; the particles then keep what they
    // had.
    if (!sprite->getTexture()) return;
    particles->setTextureWithRect(sprite->getTexture(), sprite->getTextureRect());
}

RefPtr<Label> LumoRes::createLabelTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                      const Size& dimensions, TextHAlignment hAlignment,
                                      TextVAlignment vAlignment) {
    return Label::createWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}
