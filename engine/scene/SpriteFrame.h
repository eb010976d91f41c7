#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "scene/Texture2D.h"

#include <string>

namespace engine {

// A rectangle of a texture: one picture of an atlas, or a whole file.
class SpriteFrame : public Ref {
  public:
    static RefPtr<SpriteFrame> create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                      const Size& originalSize, const std::string& name = "");
    static RefPtr<SpriteFrame> createWithTexture(Texture2D* texture, const Rect& rect,
                                                 const std::string& name = "");

    Texture2D* getTexture() const { return _texture.get(); }
    // In the texture's pixels, origin top left as in the atlas.
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    const std::string& getName() const { return _name; }

  private:
    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
    std::string _name;
};

} // namespace engine
