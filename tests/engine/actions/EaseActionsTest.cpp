/*
 * Runs easing wrappers on a sprite and compares where it stands with the curve's value at a known
 * frame. One table pairs each wrapper with its progress at a quarter of the duration, and a single
 * parameterized test plays every row through the same one-second move. The separate tests then
 * wrap composites, where an eased time becomes a seek into inner steps, as well as a bad rate and
 * an early stop. Sixty frames make one second throughout, so frame counts double as times.
 */
#include "actions/Actions.h"
#include "engine/actions/ActionFixture.h"

#include <functional>
#include <vector>

using namespace engine;
using namespace engine::actions;
using test::LogCapture;

namespace {

// One row of the curve table. The name becomes the test's suffix, so it has to be unique and made
// of letters, digits or underscores.
struct EaseCase {
    const char* name;
    std::function<RefPtr<ActionInterval>(ActionInterval*)> wrap;
    float atQuarter; // eased progress at a quarter of the duration
};

// Penner's curves at t = 0.25, worked out by hand.
std::vector<EaseCase> easeCases() {
    // Progress may leave the range 0 to 1. Back-in at -0.0641 puts the sprite near x = -6.4, and
    // the elastic curve with period 0.5 gives 1 + 2^-2.5 * sin(pi / 2) = 1.1768, so x = 117.7.
    return {
        {"EaseIn", [](ActionInterval* a) { return easeIn(2, a); }, 0.0625f},
        {"EaseOut", [](ActionInterval* a) { return easeOut(2, a); }, 0.5f},
        {"EaseInOut", [](ActionInterval* a) { return easeInOut(2, a); }, 0.125f},
        {"EaseInOutCubic", [](ActionInterval* a) { return easeInOut(3, a); }, 0.0625f},
        {"EaseBackIn", [](ActionInterval* a) { return backIn(a); }, -0.0641366f},
        {"EaseBackOut", [](ActionInterval* a) { return backOut(a); }, 0.8174097f},
        {"EaseElasticOut", [](ActionInterval* a) { return elasticOut(a); }, 0.9116117f},
        {"EaseElasticOutLongPeriod", [](ActionInterval* a) { return elasticOut(0.5f, a); }, 1.1767767f},
        {"EaseBounceOut", [](ActionInterval* a) { return bounceOut(a); }, 0.4726563f},
        {"EaseSineIn", [](ActionInterval* a) { return sineIn(a); }, 0.0761205f},
        {"EaseSineOut", [](ActionInterval* a) { return sineOut(a); }, 0.3826834f},
        {"EaseSineInOut", [](ActionInterval* a) { return sineInOut(a); }, 0.1464466f},
    };
}

class EaseTest : public test::ActionFixture, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseTest, FollowsItsCurveAndEndsExactlyWithTheInnerAction) {
    const EaseCase& c = GetParam();
    auto move = MoveBy::create(1, {100, 0});
    auto eased = c.wrap(move.get());
    EXPECT_DOUBLE_EQ(eased->getDuration(), 1.0);
    sprite->runAction(eased);
    // 15 of 60 frames is a quarter of the duration, so x must be 100 times the table's value. The
    // 45 frames left show that easing bends the progress but not the length.
    frames(15);
    EXPECT_NEAR(sprite->getPositionX(), 100 * c.atQuarter, 1e-3);
    EXPECT_EQ(framesUntilIdle(sprite.get()), 45);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 100);
}

INSTANTIATE_TEST_SUITE_P(Actions, EaseTest, ::testing::ValuesIn(easeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class EaseActions : public test::ActionFixture {};

// An eased sequence seeks through its steps: a call inside it runs when the eased time reaches it.
TEST_F(EaseActions, EasedSequenceRunsItsStepsAtTheEasedTimes) {
    // Zero stands for "not called yet"; the difference from the start frame is what gets checked
    // later.
    unsigned long long callFrame = 0;
    auto sequence =
        Sequence::create(MoveBy::create(0.5f, {100, 0}), CallFunc::create([&] { callFrame = frameNumber(); }),
                         MoveBy::create(0.5f, {0, 100}));
    unsigned long long start = frameNumber();
    sprite->runAction(easeIn(2, sequence));
    frames(30); // eased progress 0.25: a quarter second into the sequence
    EXPECT_NEAR(sprite->getPositionX(), 50, 1e-3);
    EXPECT_EQ(callFrame, 0u);
    // Eased progress reaches one half at sqrt(0.5) s: frame 42.4, so the call runs in frame 43.
    EXPECT_EQ(framesUntilIdle(sprite.get()), 30);
    EXPECT_EQ(callFrame - start, 43u);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 100);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 100);
}

// Back-in first goes below zero: the seek ignores it, and the sequence still ends complete.
TEST_F(EaseActions, EasedRepeatIgnoresBackwardSeeksAndEndsComplete) {
    // Four rounds of 0.25 s fill the one second. A round that was skipped or replayed would show
    // both in the call count and in the final x of 4 * 10 = 40.
    int calls = 0;
    auto repeat = Repeat::create(
        Sequence::create(MoveBy::create(0.25f, {10, 0}), CallFunc::create([&] { ++calls; })), 4);
    sprite->runAction(backIn(repeat));
    EXPECT_EQ(framesUntilIdle(sprite.get()), 60);
    EXPECT_EQ(calls, 4);
    EXPECT_NEAR(sprite->getPositionX(), 40, 1e-3);
}

TEST_F(EaseActions, BadRateLogsAndEasesLinearly) {
    LogCapture logs;
    auto eased = easeOut(0, MoveBy::create(1, {100, 0}));
    EXPECT_EQ(logs.count(LogPriority::Warn), 1u);
    sprite->runAction(eased);
    // With the rate refused, a quarter of the time gives a quarter of the way, x = 25; a working
    // ease-out of rate 2 would give 50.
    frames(15);
    EXPECT_NEAR(sprite->getPositionX(), 25, 1e-3);
    EXPECT_EQ(framesUntilIdle(sprite.get()), 45);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 100);
}

TEST_F(EaseActions, StoppingAnEasedBlinkRestoresVisibility) {
    auto eased = sineInOut(Blink::create(1, 3));
    sprite->runAction(eased);
    // Frame 20 is a third of the way, where the eased progress is (1 - cos(pi / 3)) / 2 = 0.25.
    // That is three quarters through the first of the three blinks, so the stop comes in
    // mid-blink.
    frames(20);
    sprite->stopAction(eased.get());
    EXPECT_TRUE(sprite->isVisible());
}

} // namespace
