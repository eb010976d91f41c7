/*
 * Reduces a sprite frame to a drawn rectangle and a linear map from sprite points to texture
 * coordinates. The flips move the rectangle, while the map stays that of the unflipped picture and
 * uvAt mirrors the point before using it. Without a usable frame or texture size the quad stays
 * invalid.
 */
#include "backend/sdl/SpriteQuad.h"

#include "scene/Sprite.h"

namespace engine {

SpriteQuad::SpriteQuad(const Sprite& sprite) {
    SpriteFrame* frame = sprite.getSpriteFrame();
    if (!frame || !frame->getTexture()) return;
    *this = SpriteQuad(frame->getRect(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize(),
                       frame->getTexture()->getContentSize(), sprite.isFlippedX(), sprite.isFlippedY());
}

SpriteQuad::SpriteQuad(const Rect& frameRect, bool rotated, const Vec2& offset, const Size& originalSize,
                       Size textureSize, bool flippedX, bool flippedY)
    : _content(originalSize), _flippedX(flippedX), _flippedY(flippedY) {
    const float w = frameRect.size.width, h = frameRect.size.height;
    if (w <= 0 || h <= 0 || textureSize.width <= 0 || textureSize.height <= 0) return;
    _valid = true;
    // The offset counts from the centred position: a 60 x 40 frame in a 100 x 80 original with
    // offset (5, 0) starts at (25, 20). Flipped in x, its right edge at 85 puts the left one at
    // 15.
    Rect trimmed((originalSize.width - w) / 2 + offset.x, (originalSize.height - h) / 2 + offset.y, w, h);
    _area = trimmed;
    if (flippedX) _area.origin.x = originalSize.width - trimmed.getMaxX();
    if (flippedY) _area.origin.y = originalSize.height - trimmed.getMaxY();

    const float tw = textureSize.width, th = textureSize.height;
    const float rx = frameRect.origin.x, ry = frameRect.origin.y;
    SDL_FPoint bottomLeft, bottomRight, topLeft;
    if (!rotated) {
        // Texture rows run downwards while y points up, so the bottom edge has the larger v.
        bottomLeft = {rx / tw, (ry + h) / th};
        bottomRight = {(rx + w) / tw, (ry + h) / th};
        topLeft = {rx / tw, ry / th};
    } else {
        // Stored turned a quarter clockwise: the picture's left edge runs along the region's top.
        bottomLeft = {rx / tw, ry / th};
        // The stored region is h wide and w high, so moving along the picture's x moves down the
        // texture.
        bottomRight = {rx / tw, (ry + w) / th};
        topLeft = {(rx + h) / tw, ry / th};
    }
    _perX = {(bottomRight.x - bottomLeft.x) / w, (bottomRight.y - bottomLeft.y) / w};
    _perY = {(topLeft.x - bottomLeft.x) / h, (topLeft.y - bottomLeft.y) / h};
    // Steps back from the trimmed corner to the sprite's point (0, 0), so that uvAt can take
    // untrimmed coordinates.
    _origin = {bottomLeft.x - trimmed.origin.x * _perX.x - trimmed.origin.y * _perY.x,
               bottomLeft.y - trimmed.origin.x * _perX.y - trimmed.origin.y * _perY.y};
}

SDL_FPoint SpriteQuad::uvAt(const Vec2& point) const {
    // A flipped sprite shows at a point what the unflipped one shows at its mirror image.
    float x = _flippedX ? _content.width - point.x : point.x;
    float y = _flippedY ? _content.height - point.y : point.y;
    return {_origin.x + x * _perX.x + y * _perY.x, _origin.y + x * _perX.y + y * _perY.y};
}

} // namespace engine
