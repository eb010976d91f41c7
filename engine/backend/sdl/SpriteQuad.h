#pragma once

#include "base/Geometry.h"

#include <SDL2/SDL.h>

namespace engine {

class Sprite;

// Where a sprite's picture lies in the sprite's own space and which texture point shows at each point of
// it: the trimmed rectangle of its frame, moved by the frame's offset, mirrored by the flips, and read from
// the atlas turned a quarter clockwise when the frame is stored rotated.
class SpriteQuad {
  public:
    // Empty (valid() false) for a sprite without a picture.
    explicit SpriteQuad(const Sprite& sprite);
    SpriteQuad(const Rect& frameRect, bool rotated, const Vec2& offset, const Size& originalSize,
               Size textureSize, bool flippedX, bool flippedY);

    bool valid() const { return _valid; }
    // The drawn rectangle in the sprite's space.
    const Rect& area() const { return _area; }
    // Texture coordinates (0 to 1) of a point of the sprite's space; linear, so valid outside the area too.
    SDL_FPoint uvAt(const Vec2& point) const;

  private:
    bool _valid = false;
    Rect _area;
    Size _content;
    bool _flippedX = false, _flippedY = false;
    // Unflipped picture: texture coordinates at its bottom-left corner and per unit of x and of y.
    SDL_FPoint _origin{}, _perX{}, _perY{};
};

} // namespace engine
