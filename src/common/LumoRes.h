#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "scene/Label.h"
#include "scene/MenuItem.h"

#include <string>

namespace engine {
class ParticleSystem;
class Sprite;
} // namespace engine

// Where pictures become nodes: sprites from the loaded texture packs, three-image buttons, labels.
class LumoRes {
  public:
    static int mode; // 1: pictures come from the sprite frames of the loaded packs

    // A sprite of that frame; an empty sprite (and one log line) when no loaded pack holds it.
    static engine::RefPtr<engine::Sprite> createSprite(const std::string& name);
    static void loadTexturePack(const std::string& name);
    static void unloadTexturePack(const std::string& name);

    // Three images of one picture; the pressed one greyed at 90 % size, attached by the anchor kind.
    static engine::RefPtr<engine::MenuItemSprite>
    createButton(const std::string& file, engine::MenuItem::Callback callback, int kind, bool direct);
    static engine::RefPtr<engine::MenuItemSprite> createButton(const std::string& file, int kind,
                                                               bool direct);
    static bool initButton(engine::MenuItemSprite* button, const std::string& file,
                           engine::MenuItem::Callback callback, int kind, bool direct);

    static void initSprite(engine::Sprite* sprite, const std::string& name);
    static void setParticleTexture(engine::ParticleSystem* particles, const std::string& name);
    static engine::RefPtr<engine::Label> createLabelTTF(const std::string& text, const std::string& fontFile,
                                                        float fontSize, const engine::Size& dimensions,
                                                        engine::TextHAlignment hAlignment,
                                                        engine::TextVAlignment vAlignment);

    // Offset of the shrunken pressed image inside a button of that size.
    static engine::Vec2 pressedOffset(int kind, const engine::Size& size);

  private:
    static engine::RefPtr<engine::Sprite> pictureFor(const std::string& file, bool direct);
    struct Images {
        engine::RefPtr<engine::Sprite> normal, pressed, disabled;
    };
    static Images buttonImages(const std::string& file, int kind, bool direct, bool greyDisabled);
};
