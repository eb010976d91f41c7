/*
 * Checks that position changes from several moves combine without losing or overwriting each
 * other. One test repeats a pair of opposite moves many times and looks for drift. The
 * parameterized test starts a list of actions on the same sprite and compares its position after
 * half a second and once idle. The expected values are sums of what each action contributes, so a
 * move that wrote an absolute position from its own start would fail.
 */
#include "actions/Actions.h"
#include "engine/actions/ActionFixture.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {

class MoveStacking : public test::ActionFixture {};

TEST_F(MoveStacking, RelativeMovesBackAndForthEndWhereTheyStarted) {
    sprite->setPosition(500, 300);
    auto round =
        Sequence::create(MoveBy::create(0.1f, {37.3f, -12.9f}), MoveBy::create(0.1f, {-37.3f, 12.9f}));
    // A hundred rounds of two 0.1 s moves last 20 s, or 1200 frames. Offsets that aren't exact in
    // binary make rounding errors pile up if the moves don't cancel cleanly.
    sprite->runAction(Repeat::create(round, 100));
    EXPECT_EQ(framesUntilIdle(sprite.get()), 1200);
    EXPECT_NEAR(sprite->getPositionX(), 500, 1e-3);
    EXPECT_NEAR(sprite->getPositionY(), 300, 1e-3);
}

struct SideBySideCase {
    const char* name;
    // Returns a list, so that a row can start several independent actions on one node.
    std::function<std::vector<RefPtr<Action>>()> make;
    Vec2 mid; // after 0.5 s
    Vec2 end;
};

class SideBySideTest : public MoveStacking, public ::testing::WithParamInterface<SideBySideCase> {};

TEST_P(SideBySideTest, MovesAtTheSameTimeAddUp) {
    for (auto& action : GetParam().make())
        sprite->runAction(action);
    frames(30);
    EXPECT_NEAR(sprite->getPositionX(), GetParam().mid.x, 1e-3);
    EXPECT_NEAR(sprite->getPositionY(), GetParam().mid.y, 1e-3);
    framesUntilIdle(sprite.get());
    EXPECT_NEAR(sprite->getPositionX(), GetParam().end.x, 1e-3);
    EXPECT_NEAR(sprite->getPositionY(), GetParam().end.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, SideBySideTest,
    ::testing::Values(
        SideBySideCase{
            "TwoMoves",
            [] {
                return std::vector<RefPtr<Action>>{MoveBy::create(1, {100, 0}), MoveBy::create(1, {0, 50})};
            },
            {50, 25},
            {100, 50}},
        SideBySideCase{"MoveInsideSpawn",
                       [] {
                           // At 0.5 s the long move has given (50, 0) and the short one its whole
                           // (20, 20), which makes (70, 20). After that only the long one adds,
                           // ending at (120, 20).
                           return std::vector<RefPtr<Action>>{
                               Spawn::create(MoveBy::create(1, {100, 0}), MoveBy::create(0.5f, {20, 20}))};
                       },
                       {70, 20},
                       {120, 20}},
        // A hop on the spot while moving: the hop's height rides on the move.
        SideBySideCase{"JumpWhileMoving",
                       [] {
                           // With two hops in one second, half time falls on the landing between
                           // them, so y is 0 there.
                           return std::vector<RefPtr<Action>>{JumpBy::create(1, {0, 0}, 30, 2),
                                                              MoveBy::create(1, {100, 0})};
                       },
                       {50, 0},
                       {100, 0}},
        // Someone else places the node half-way: the move goes on from there.
        SideBySideCase{"PlacedHalfWay",
                       [] {
                           // Place discards the 50 covered so far and sets (0, 10) in frame 30,
                           // after the move has added its share for that frame. The second half of
                           // the move then adds 50, ending at (50, 10).
                           return std::vector<RefPtr<Action>>{
                               MoveBy::create(1, {100, 0}),
                               Sequence::create(DelayTime::create(0.5f), Place::create({0, 10}))};
                       },
                       {0, 10},
                       {50, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
