/*
 * Checks that Blink flips visibility at the right times and puts back the value it found, whether
 * it runs out or is stopped. The cases start from a visible and from a hidden sprite, so
 * expectations are relative to the earlier value.
 */
#include "actions/Actions.h"
#include "engine/actions/ActionFixture.h"

using namespace engine;

namespace {

struct BlinkCase {
    const char* name;
    bool visibleBefore;
    bool stopHalfWay;
};

class BlinkTest : public test::ActionFixture, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(BlinkTest, TogglesAndRestoresTheVisibilityFromBefore) {
    const BlinkCase& c = GetParam();
    sprite->setVisible(c.visibleBefore);
    // Four blinks in 60 frames take 15 frames each, with a flip every 7.5 frames.
    auto blink = Blink::create(1, 4);
    sprite->runAction(blink);
    int changes = 0;
    bool last = c.visibleBefore;
    // 59 is one frame short of the end, so the eight flips are counted before the action finishes.
    // 36 lies between the flips at 30 and 37.5, where the sprite is in the opposite state.
    for (int i = 0; i < (c.stopHalfWay ? 36 : 59); ++i) {
        frame();
        changes += sprite->isVisible() != last;
        last = sprite->isVisible();
    }
    if (c.stopHalfWay) {
        // Two and a half blinks in: hidden-shown, hidden-shown, hidden.
        EXPECT_EQ(changes, 5);
        EXPECT_NE(sprite->isVisible(), c.visibleBefore);
        sprite->stopAction(blink.get());
    } else {
        EXPECT_EQ(changes, 8);
        frame();
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    }
    EXPECT_EQ(sprite->isVisible(), c.visibleBefore);
    frames(5);
    EXPECT_EQ(sprite->isVisible(), c.visibleBefore);
}

INSTANTIATE_TEST_SUITE_P(Actions, BlinkTest,
                         ::testing::Values(BlinkCase{"VisibleToTheEnd", true, false},
                                           BlinkCase{"HiddenToTheEnd", false, false},
                                           BlinkCase{"VisibleStopped", true, true},
                                           BlinkCase{"HiddenStopped", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class BlinkActions : public test::ActionFixture {};

// A change made after a blink inside a sequence stands when the sequence is stopped later.
TEST_F(BlinkActions, EndedBlinkDoesNotUndoALaterChange) {
    auto sequence = Sequence::create(Blink::create(0.5f, 2), Hide::create(), DelayTime::create(1));
    sprite->runAction(sequence);
    // The blink and the hide are over by frame 30, so frame 40 falls into the delay. A blink that
    // restored its old value on this stop would show the sprite again.
    frames(40);
    EXPECT_FALSE(sprite->isVisible());
    sprite->stopAction(sequence.get());
    EXPECT_FALSE(sprite->isVisible());
}

} // namespace
