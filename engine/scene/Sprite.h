#pragma once

#include "scene/Node.h"
#include "scene/SpriteFrame.h"

#include <string>

namespace engine {

// A picture on screen: a sprite frame (atlas picture), a whole packaged file, or nothing (empty sprite
// of zero size). Its content size is the frame's original size.
class Sprite : public Node {
  public:
    static RefPtr<Sprite> create();
    // A packaged picture file; an empty sprite with a missing-asset log line when it is missing.
    static RefPtr<Sprite> create(const std::string& file);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    // Null when no loaded pack holds the name.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);
    static RefPtr<Sprite> createWithTexture(Texture2D* texture, const Rect& rect);

    const char* typeName() const override { return "Sprite"; }

    bool init();
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithTexture(Texture2D* texture, const Rect& rect);

    // The picture changes; position, scale and the rest stay.
    void setSpriteFrame(const RefPtr<SpriteFrame>& frame);
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    Texture2D* getTexture() const { return _frame ? _frame->getTexture() : nullptr; }
    Rect getTextureRect() const { return _frame ? _frame->getRect() : Rect::ZERO; }
    // Frame name, or file path for a file sprite; empty for an empty sprite (dumps, tests).
    const std::string& getPictureName() const { return _pictureName; }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }

  private:
    RefPtr<SpriteFrame> _frame;
    std::string _pictureName;
    bool _flippedX = false, _flippedY = false;
};

} // namespace engine
