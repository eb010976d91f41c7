#include "scene/DrawNode.h"

#include "base/Log.h"

#include <cmath>

namespace engine {

RefPtr<DrawNode> DrawNode::create() {
    return makeRef<DrawNode>();
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    if (!(radius >= 0) || std::isinf(radius)) {
        // Keep the shape where it was asked for; it just has no thickness.
        logWarn("DrawNode: radius %g drawn as 0", radius);
        radius = 0;
    }
    _segments.push_back({from, to, radius, color});
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color) {
    drawSegment(pos, pos, radius, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    drawSegment(from, to, LINE_RADIUS, color);
}

} // namespace engine
