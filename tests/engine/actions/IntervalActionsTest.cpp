/*
 * Plays timed actions on a node and compares its properties at half time, at the end and a little
 * later. Each table row says how to build a one-second action, how to prepare the node, which
 * reader turns the property into a list of floats, and what that list should hold. Because the
 * readers share one result type, a single parameterized test can serve positions, scales, angles,
 * colours and percentages. Two separate tests cover an inexact duration and a progress action on a
 * node of the wrong kind.
 */
#include "actions/Actions.h"
#include "engine/actions/ActionFixture.h"
#include "scene/ProgressTimer.h"

#include <functional>
#include <vector>

using namespace engine;
using test::LogCapture;

namespace {

using Values = std::vector<float>;

Values position(Node* n) {
    return {n->getPositionX(), n->getPositionY()};
}
Values scale(Node* n) {
    return {n->getScaleX(), n->getScaleY()};
}
Values rotation(Node* n) {
    return {n->getRotation()};
}
Values opacity(Node* n) {
    return {static_cast<float>(n->getOpacity())};
}
Values color(Node* n) {
    auto c = n->getColor();
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}
// The cast is unchecked, so this reader is valid only in rows that set onProgressTimer; on the
// fixture's sprite it would be undefined behaviour.
Values percentage(Node* n) {
    return {static_cast<ProgressTimer*>(n)->getPercentage()};
}

// One row of the table. The actions last one second, so `mid` belongs to frame 30 and `end` to
// frame 60.
struct IntervalCase {
    const char* name;
    std::function<RefPtr<ActionInterval>()> make;
    // Runs before the action starts, so relative actions and the start of absolute ones build on
    // the values set here.
    std::function<void(Node*)> prepare;
    std::function<Values(Node*)> read;
    Values mid; // at half the duration (1 s)
    Values end;
    // The opacity and colour rows widen this to 0.5, less than one whole step of a channel.
    float tolerance = 1e-3f;
    // Makes the test swap the sprite for a ProgressTimer, which the percentage rows need for both
    // preparing and reading.
    bool onProgressTimer = false;
};

void noPreparation(Node*) {}

// The end of a rotation is the target as given, not the angle reached by turning. From -170 to 170
// the short way is 20 degrees down, so half-way is -180 and the turn would arrive at -190, yet 170
// is expected. From 740 the nearest match for 0 is 720, so half-way is 730 and the end reads 0.
std::vector<IntervalCase> intervalCases() {
    return {
        {"MoveBy",
         [] {
             // Relative to the prepared (10, 20): half of the offset gives (60, 0), the whole
             // gives (110, -20).
             return MoveBy::create(1, {100, -40});
         },
         [](Node* n) { n->setPosition(10, 20); },
         position,
         {60, 0},
         {110, -20}},
        {"MoveTo",
         [] {
             return MoveTo::create(1, {200, 100});
         },
         noPreparation,
         position,
         {100, 50},
         {200, 100}},
        {"JumpBy",
         [] {
             // A single hop peaks at half time, so the full height of 50 shows there and is gone
             // at the end.
             return JumpBy::create(1, {100, 0}, 50, 1);
         },
         noPreparation,
         position,
         {50, 50},
         {100, 0}},
        // Three hops: half-way is the top of the middle hop, over the straight line to the end.
        {"JumpTo",
         [] {
             // Half of the straight line is (30, 15), and the hop's top adds 20, which makes (30,
             // 35).
             return JumpTo::create(1, {60, 30}, 20, 3);
         },
         noPreparation,
         position,
         {30, 35},
         {60, 30}},
        {"ScaleTo", [] { return ScaleTo::create(1, 3); }, noPreparation, scale, {2, 2}, {3, 3}},
        {"ScaleToXY",
         [] { return ScaleTo::create(1, 2, 0.5f); },
         noPreparation,
         scale,
         {1.5f, 0.75f},
         {2, 0.5f}},
        {"ScaleBy",
         [] { return ScaleBy::create(1, 2); },
         [](Node* n) { n->setScale(1.5f); },
         scale,
         {2.25f, 2.25f},
         {3, 3}},
        {"ScaleByXY", [] { return ScaleBy::create(1, 2, 3); }, noPreparation, scale, {1.5f, 2}, {2, 3}},
        {"RotateBy",
         [] { return RotateBy::create(1, 90); },
         [](Node* n) { n->setRotation(30); },
         rotation,
         {75},
         {120}},
        {"RotateTo", [] { return RotateTo::create(1, 90); }, noPreparation, rotation, {45}, {90}},
        // The shorter way: from 10 down through 0 to 350, not up 340 degrees.
        {"RotateToShorterWayDown",
         [] { return RotateTo::create(1, 350); },
         [](Node* n) { n->setRotation(10); },
         rotation,
         {0},
         {350}},
        {"RotateToShorterWayUp",
         [] { return RotateTo::create(1, 170); },
         [](Node* n) { n->setRotation(-170); },
         rotation,
         {-180},
         {170}},
        {"RotateToFromManyTurns",
         [] { return RotateTo::create(1, 0); },
         [](Node* n) { n->setRotation(740); },
         rotation,
         {730},
         {0}},
        {"FadeIn",
         [] { return FadeIn::create(1); },
         [](Node* n) { n->setOpacity(55); },
         opacity,
         {155},
         {255},
         0.5f},
        {"FadeOut",
         [] { return FadeOut::create(1); },
         [](Node* n) { n->setOpacity(200); },
         opacity,
         {100},
         {0},
         0.5f},
        {"FadeTo",
         [] { return FadeTo::create(1, 100); },
         [](Node* n) { n->setOpacity(200); },
         opacity,
         {150},
         {100},
         0.5f},
        {"TintTo",
         [] { return TintTo::create(1, 0, 200, 50); },
         [](Node* n) {
             // Each channel goes its own way: red falls from 200 to 0, green rises from 100 to
             // 200, and blue already has its target and must stay at 50.
             n->setColor({200, 100, 50});
         },
         color,
         {100, 150, 50},
         {0, 200, 50},
         0.5f},
        {"TintBy",
         [] { return TintBy::create(1, -100, 50, 0); },
         [](Node* n) {
             n->setColor({200, 100, 50});
         },
         color,
         {150, 125, 50},
         {100, 150, 50},
         0.5f},
        // Channels are kept in range, not wrapped round.
        {"TintByClamps",
         [] { return TintBy::create(1, 100, -100, 0); },
         [](Node* n) {
             // Half-way the sums are already out of range: 250 + 50 = 300 is held at 255, and 10 -
             // 50 = -40 is held at 0. So both readings are the same.
             n->setColor({250, 10, 0});
         },
         color,
         {255, 0, 0},
         {255, 0, 0},
         0.5f},
        {"DelayTime",
         [] { return DelayTime::create(1); },
         [](Node* n) { n->setPosition(5, 6); },
         position,
         {5, 6},
         {5, 6}},
        {"ProgressTo",
         [] { return ProgressTo::create(1, 80); },
         [](Node* n) { static_cast<ProgressTimer*>(n)->setPercentage(20); },
         percentage,
         {50},
         {80},
         1e-3f,
         true},
        {"ProgressFromTo",
         [] { return ProgressFromTo::create(1, 10, 90); },
         noPreparation,
         percentage,
         {50},
         {90},
         1e-3f,
         true},
    };
}

class IntervalActionTest : public test::ActionFixture, public ::testing::WithParamInterface<IntervalCase> {};

void expectValues(const Values& actual, const Values& expected, float tolerance, const char* when) {
    // Guards the indexing below. A fatal failure leaves only this helper, so the calling test
    // still goes on to its later checks.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << when << " [" << i << "]";
}

TEST_P(IntervalActionTest, ReachesItsMidAndEndValuesOnTime) {
    const IntervalCase& c = GetParam();
    // A second owner of the fixture's sprite; the progress rows replace it with their own node,
    // and the rest of the test doesn't need to know which it has.
    RefPtr<Node> node = sprite;
    if (c.onProgressTimer) {
        node = ProgressTimer::create(Sprite::create());
        // The node has to be in the scene, as actions don't advance on a node that is off stage.
        scene->addChild(node);
    }
    c.prepare(node.get());
    node->runAction(c.make());

    frames(30);
    expectValues(c.read(node.get()), c.mid, c.tolerance, "half-way");
    // Due exactly on frame 60 after the start: it ends in that frame, not one later.
    EXPECT_EQ(framesUntilIdle(node.get()), 30);
    expectValues(c.read(node.get()), c.end, c.tolerance, "end");
    // Extra frames would reveal an action that overshoots or keeps writing after it has ended.
    frames(5);
    expectValues(c.read(node.get()), c.end, c.tolerance, "after the end");
}

INSTANTIATE_TEST_SUITE_P(Actions, IntervalActionTest, ::testing::ValuesIn(intervalCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class IntervalActions : public test::ActionFixture {};

// The start, the target and the 0.7 s duration have no exact binary form, so adding up small steps
// could miss the target by a rounding error. The comparison allows only a few units in the last
// place.
TEST_F(IntervalActions, MoveToEndsOnTheExactPosition) {
    sprite->setPosition(0.1f, 0.3f);
    sprite->runAction(MoveTo::create(0.7f, {123.4f, -56.7f}));
    framesUntilIdle(sprite.get());
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 123.4f);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), -56.7f);
}

TEST_F(IntervalActions, ProgressActionOnAPlainNodeChangesNothing) {
    LogCapture logs;
    sprite->setPosition(3, 4);
    sprite->runAction(ProgressTo::create(0.5f, 80));
    // The action still takes its full 0.5 s, so a sequence holding it would keep its timing. It
    // warns once, not in each of the 30 frames.
    EXPECT_EQ(framesUntilIdle(sprite.get()), 30);
    EXPECT_EQ(sprite->getPosition(), Vec2(3, 4));
    EXPECT_EQ(logs.count(LogPriority::Warn), 1u);
}

} // namespace
