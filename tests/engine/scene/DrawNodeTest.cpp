/*
 * Checks that a draw node stores dots, lines and segments alike as entries in one list, in call
 * order, and how it treats a clear or an unusable radius. The tests read that list back rather
 * than any rendered output.
 */
#include "scene/DrawNode.h"

#include "engine/EngineFixture.h"

#include <limits>

using namespace engine;

namespace {
using DrawNodeTest = test::EngineFixture;

bool sameSegment(const DrawNode::Segment& a, const DrawNode::Segment& b) {
    return a.from == b.from && a.to == b.to && a.radius == b.radius && a.color == b.color;
}

TEST_F(DrawNodeTest, KeepsShapesInOrderAsSegmentsUntilCleared) {
    auto draw = DrawNode::create();
    const Color4F red{1, 0, 0, 1}, blue{0, 0, 1, 0.5f};
    draw->drawSegment({0, 0}, {100, 50}, 3, red);
    // A dot is kept as a segment whose two ends coincide, here both at (20, 30), so one list can
    // hold every shape.
    draw->drawDot({20, 30}, 5, blue);
    draw->drawLine({1, 2}, {3, 4}, red);
    const DrawNode::Segment expected[] = {
        {{0, 0}, {100, 50}, 3, red},
        {{20, 30}, {20, 30}, 5, blue},
        {{1, 2}, {3, 4}, DrawNode::LINE_RADIUS, red},
    };
    const auto& segments = draw->getSegments();
    ASSERT_EQ(segments.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(sameSegment(segments[i], expected[i])) << "segment " << i;

    draw->clear();
    EXPECT_TRUE(draw->getSegments().empty());
    draw->drawDot({1, 1}, 2, red);
    EXPECT_EQ(draw->getSegments().size(), 1u) << "drawing goes on after a clear";
}

TEST_F(DrawNodeTest, ABadRadiusStillDrawsTheShapeWithoutThickness) {
    auto draw = DrawNode::create();
    draw->drawSegment({0, 0}, {10, 0}, -4, Color4F{});
    // NaN compares false with everything, so a check such as radius < 0 would let it through.
    draw->drawDot({5, 5}, std::numeric_limits<float>::quiet_NaN(), Color4F{});
    ASSERT_EQ(draw->getSegments().size(), 2u);
    EXPECT_EQ(draw->getSegments()[0].radius, 0);
    EXPECT_EQ(draw->getSegments()[1].radius, 0);
    EXPECT_EQ(draw->getSegments()[1].from, Vec2(5, 5));
}

} // namespace
