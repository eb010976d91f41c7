/*
 * Builds frames by filling the private fields of a fresh object. The class has no setters, so one
 * frame can serve several sprites and names without changing under them.
 */
#include "scene/SpriteFrame.h"

namespace engine {

RefPtr<SpriteFrame> SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated,
                                        const Vec2& offset, const Size& originalSize,
                                        const std::string& name) {
    auto frame = makeRef<SpriteFrame>();
    frame->_texture = texture;
    frame->_rect = rect;
    frame->_rotated = rotated;
    frame->_offset = offset;
    frame->_originalSize = originalSize;
    frame->_name = name;
    return frame;
}

RefPtr<SpriteFrame> SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect,
                                                   const std::string& name) {
    // A plain rectangle counts as unrotated and untrimmed, so its original size is its own.
    return create(texture, rect, false, Vec2::ZERO, rect.size, name);
}

} // namespace engine
