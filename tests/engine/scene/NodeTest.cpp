/*
 * Builds small node trees and checks what they report: child order, parent links, bounding boxes,
 * conversions between spaces, inherited colour and opacity, and the running state. The tree, box
 * and look tests make their nodes by hand and read results straight back, without stepping a
 * frame. The NodeLife tests hang nodes under the fixture's scene, because entering, leaving and
 * scheduling depend on a scene that runs. Positions are in the parent's space with y pointing up,
 * which the expected numbers rely on.
 */
#include "scene/Node.h"
#include "engine/EngineFixture.h"

#include <cctype>
#include <gmock/gmock.h>

using namespace engine;
using test::EngineFixture;

namespace {
// Keeps the order of getChildren, so comparing the result checks order and membership together.
std::vector<std::string> names(const Node& parent) {
    std::vector<std::string> out;
    for (auto& c : parent.getChildren())
        out.push_back(c->getName());
    return out;
}

// GoogleTest takes only letters, digits and underscores in the names of parameterized tests, and
// they must be unique within a suite. "default anchor (0,0)" becomes "default_anchor__0_0_". Two
// descriptions that differ only in punctuation would therefore collide.
std::string testName(std::string what) {
    // The cast matters where char is signed: isalnum is undefined for negative values other than
    // EOF.
    for (char& c : what)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return what;
}

RefPtr<Node> sized(float w, float h) {
    auto n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}
} // namespace

TEST(NodeTree, ChildrenAreOrderedByZThenInsertion) {
    auto parent = Node::create();
    parent->addChild(Node::create(), 2, "a");
    parent->addChild(Node::create(), 0, "b");
    parent->addChild(Node::create(), 2, "c");
    parent->addChild(Node::create(), -1, "d");
    EXPECT_THAT(names(*parent), ::testing::ElementsAre("d", "b", "a", "c"));
    // A new z-order counts as arriving now among its equals.
    parent->getChildByName("a")->setLocalZOrder(0);
    // Back at the z it began with, "a" now sorts behind "c", although it was added first.
    parent->getChildByName("a")->setLocalZOrder(2);
    EXPECT_THAT(names(*parent), ::testing::ElementsAre("d", "b", "c", "a"));
}

TEST(NodeTree, RemovedChildIsReleasedAndWeakPointerClears) {
    auto parent = Node::create();
    WeakPtr<Node> weak;
    {
        // This strong pointer has to end with the block. After that the parent's reference keeps
        // the child alive, so the removal below is what clears the weak pointer.
        auto child = Node::create();
        weak = child.get();
        parent->addChild(child);
    }
    ASSERT_TRUE(weak);
    parent->removeChild(weak.get());
    EXPECT_FALSE(weak);
}

TEST(NodeTree, AddingANodeThatHasAParentIsRefused) {
    auto a = Node::create(), b = Node::create(), child = Node::create();
    a->addChild(child);
    // The refusal must leave both sides as they were: the child keeps its first parent and b gains
    // no entry.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a.get());
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

// One row: the settings for a node of 100 x 50 and the box expected in its parent's space.
// Rotation is in degrees.
struct BoxCase {
    const char* what;
    Vec2 position, anchor;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Rect box;
};

class NodeBoundingBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(NodeBoundingBox, IsTheContentRectangleInTheParentsSpace) {
    const BoxCase& c = GetParam();
    auto n = sized(100, 50);
    n->setPosition(c.position);
    n->setAnchorPoint(c.anchor);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    // With the anchor ignored, the position places the lower left corner: {10, 10} stays the
    // origin, where a centred anchor would give {-40, -15}.
    n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    Rect r = n->getBoundingBox();
    // The tolerance absorbs float rounding, as from the sine and cosine of the turned case.
    EXPECT_NEAR(r.origin.x, c.box.origin.x, 1e-3) << c.what;
    EXPECT_NEAR(r.origin.y, c.box.origin.y, 1e-3) << c.what;
    EXPECT_NEAR(r.size.width, c.box.size.width, 1e-3) << c.what;
    EXPECT_NEAR(r.size.height, c.box.size.height, 1e-3) << c.what;
}

// The origin is position minus anchor times scaled size. Scaled about the centre: 512 - 0.5 * 200
// = 412 and 384 - 0.5 * 25 = 371.5. The mirrored case maps local x 0 to 50 + 50 = 100 and local x
// 100 to 50 - 50 = 0, so the box still has a positive width.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeBoundingBox,
    ::testing::Values(
        BoxCase{"default anchor (0,0)", {10, 20}, {0, 0}, 1, 1, 0, false, {10, 20, 100, 50}},
        BoxCase{"centred", {512, 384}, {0.5f, 0.5f}, 1, 1, 0, false, {462, 359, 100, 50}},
        BoxCase{
            "scaled about the centre", {512, 384}, {0.5f, 0.5f}, 2, 0.5f, 0, false, {412, 371.5f, 200, 25}},
        BoxCase{"top right anchor", {100, 100}, {1, 1}, 1, 1, 0, false, {0, 50, 100, 50}},
        BoxCase{"quarter turn about the centre", {0, 0}, {0.5f, 0.5f}, 1, 1, 90, false, {-25, -50, 50, 100}},
        BoxCase{"anchor ignored for position", {10, 10}, {0.5f, 0.5f}, 1, 1, 0, true, {10, 10, 100, 50}},
        BoxCase{
            "negative scale mirrors about the anchor", {50, 0}, {0.5f, 0}, -1, 1, 0, false, {0, 0, 100, 50}}),
    [](const auto& info) { return testName(info.param.what); });

TEST(NodeTransform, RotationIsClockwiseAndWorldPointsRoundTrip) {
    auto parent = sized(200, 200);
    parent->setPosition(300, 300);
    parent->setAnchorPoint({0, 0});
    auto child = sized(10, 10);
    child->setAnchorPoint({0, 0});
    child->setPosition(50, 0);
    child->setRotation(90); // clockwise: the child's x axis points down
    parent->addChild(child);
    // The point {10, 0} turned clockwise is {0, -10}; adding the child's {50, 0} and the parent's
    // {300, 300} gives {350, 290}. A counterclockwise turn would give y = 310.
    Vec2 world = child->convertToWorldSpace({10, 0});
    EXPECT_NEAR(world.x, 350, 1e-3);
    EXPECT_NEAR(world.y, 290, 1e-3);
    Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

// Screens test a touch as the box of a node in its parent's space.
TEST(NodeTransform, NoPointOfTheWorldLiesInANodeWithoutSize) {
    // A scale of 0 has no inverse, so under such a parent a world point has no true counterpart.
    // Whatever the conversion returns must still miss the child's box.
    struct Case {
        const char* what;
        Vec2 parentScale, childScale;
    } cases[] = {
        {"parent scaled to 0", {0, 0}, {1, 1}},
        {"parent flattened", {1, 0}, {1, 1}},
        {"node scaled to 0", {1, 1}, {0, 0}},
        {"node flattened", {1, 1}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = sized(1024, 768);
        auto parent = sized(400, 400);
        parent->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        parent->setPosition(512, 384);
        parent->setScale(c.parentScale.x, c.parentScale.y);
        root->addChild(parent);
        auto child = sized(100, 100);
        child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        child->setPosition(200, 200);
        child->setScale(c.childScale.x, c.childScale.y);
        parent->addChild(child);
        // {512, 384} is the world position of both centres, the likeliest false hit. {200, 200} is
        // the child's position inside the parent, so a conversion that returned its input
        // unchanged would hit the box.
        for (Vec2 at : {Vec2(512, 384), Vec2(200, 200), Vec2(0, 0)})
            EXPECT_FALSE(child->getBoundingBox().containsPoint(parent->convertToNodeSpace(at)))
                << at.x << ", " << at.y;
    }
}

TEST(NodeLook, OpacityAndColourCascadeOnlyWhereSwitchedOn) {
    auto parent = Node::create();
    auto child = Node::create();
    auto grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 0}));
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child does not cascade";
    child->setCascadeOpacityEnabled(true);
    child->setOpacity(128);
    // The child's own 128 is scaled by the parent's 128 of 255: 128 * 128 / 255 is about 64. The
    // grandchild's own 255 takes nothing away.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    // A node added later takes the cascade at once.
    auto late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
}

class NodeLife : public EngineFixture {};

TEST_F(NodeLife, EnterAndExitFollowTheRunningScene) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    // The child joined its parent while neither was running, so entering has to travel down the
    // whole subtree.
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeLife, RemovingWithCleanupStopsTheSubtreesSchedules) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int runs = 0;
    // An interval of 0 runs the callback once a frame. It captures runs by reference, so the
    // counter must outlive the schedule.
    child->schedule([&](float) { ++runs; }, 0, "tick");
    frame();
    EXPECT_EQ(runs, 1);
    parent->removeFromParentAndCleanup(true);
    // Putting the same tree back tells a stopped schedule from a paused one: a paused one would
    // resume and bring runs to 4 after three frames.
    scene->addChild(parent);
    frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(child->isScheduled("tick"));
}
