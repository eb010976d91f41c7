#pragma once

#include "scene/Node.h"

#include <vector>

namespace engine {

// Shapes drawn in the node's own space and kept until clear(); the renderer reads them as segments.
class DrawNode : public Node {
  public:
    // A capsule from one point to another; a dot has from == to.
    struct Segment {
        Vec2 from, to;
        float radius;
        Color4F color;
    };

    static RefPtr<DrawNode> create();
    const char* typeName() const override { return "DrawNode"; }

    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    // A hairline one point wide.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void clear() { _segments.clear(); }

    const std::vector<Segment>& getSegments() const { return _segments; }

    static constexpr float LINE_RADIUS = 0.5f;

  private:
    std::vector<Segment> _segments;
};

} // namespace engine
