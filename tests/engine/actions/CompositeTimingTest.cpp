/*
 * Checks when composite actions end and that time left over from one step is passed to the next.
 * Most tests start an action through the fixture, which notes the frame number, and compare the
 * frame in which a marker call ran with the frame the durations add up to. Others feed one long
 * step through the main loop or call step() by hand to see the unused time come back. At 1/60 s a
 * frame, durations that fall between frames are what reveals lost time.
 */
#include "actions/Actions.h"
#include "base/Clock.h"
#include "engine/actions/ActionFixture.h"

#include <functional>
#include <vector>

using namespace engine;
using namespace engine::actions;

namespace {

class CompositeTiming : public test::ActionFixture {
  protected:
    // Frames since the action was started when the call ran (0: not yet).
    RefPtr<CallFunc> markFrame(unsigned long long& frame) {
        // Keeps a reference to the caller's variable, so that variable must live until the action
        // has run or is gone.
        return CallFunc::create([this, &frame] { frame = frameNumber() - startFrame; });
    }
    void start(const RefPtr<Action>& action) {
        // Read before the action is added, so the first frame that steps it counts as 1.
        startFrame = frameNumber();
        sprite->runAction(action);
    }
    unsigned long long startFrame = 0;
};

struct ChainCase {
    const char* name;
    // Called once per step, so the sequence gets a hundred separate actions instead of one action
    // listed a hundred times.
    std::function<RefPtr<FiniteTimeAction>()> step;
    // The sum of the durations in frames: 100 steps of 0.013 s are 1.3 s, or 78 frames. A step is
    // shorter than a frame there, so some frames have to finish two.
    unsigned long long endFrame;
};

class ChainTest : public CompositeTiming, public ::testing::WithParamInterface<ChainCase> {};

// Each step's leftover goes to the next, so a long chain does not drift by a frame per step.
TEST_P(ChainTest, HundredStepsEndWhenTheirDurationsSay) {
    std::vector<RefPtr<FiniteTimeAction>> steps;
    for (int i = 0; i < 100; ++i)
        steps.push_back(GetParam().step());
    unsigned long long callFrame = 0;
    steps.push_back(markFrame(callFrame));
    start(Sequence::createWithArray(steps));
    EXPECT_EQ(framesUntilIdle(sprite.get()), static_cast<int>(GetParam().endFrame));
    // The closing call takes no time, so it belongs to the very frame in which the last step ends.
    EXPECT_EQ(callFrame, GetParam().endFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ChainTest,
    ::testing::Values(ChainCase{"Delays", [] { return DelayTime::create(0.1f); }, 600},
                      ChainCase{"Moves",
                                [] {
                                    return MoveBy::create(0.1f, {1, 0});
                                },
                                600},
                      // 0.11 s is 6.6 frames: without hand-over each step would take 7.
                      ChainCase{"DelaysBetweenFrames", [] { return DelayTime::create(0.11f); }, 660},
                      ChainCase{"ShortDelays", [] { return DelayTime::create(0.013f); }, 78}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompositeTiming, HundredMovesEndAtTheSumOfTheirOffsets) {
    std::vector<RefPtr<FiniteTimeAction>> steps;
    for (int i = 0; i < 100; ++i)
        steps.push_back(MoveBy::create(0.1f, {1, 0}));
    start(Sequence::createWithArray(steps));
    framesUntilIdle(sprite.get());
    EXPECT_NEAR(sprite->getPositionX(), 100, 1e-3);
}

// "First frame whose app time reaches t", whether t falls on a frame or between two.
TEST_F(CompositeTiming, CallStartedBetweenFramesRunsInTheFirstFrameAtOrAfterItsTime) {
    // Covers whole frames, fractions and less than one frame: 0.26 s is 15.6 frames, so the call
    // runs in the 16th.
    for (double delay : {0.5, 0.26, 1.0 / 60, 0.01, 2.345}) {
        frames(7);
        // Rounded to float just as the delay given to the action is, so both sides work with the
        // same number.
        double due = AppClock::now() + static_cast<float>(delay);
        double ranAt = -1;
        sprite->runAction(Sequence::create(DelayTime::create(static_cast<float>(delay)),
                                           CallFunc::create([&] { ranAt = AppClock::now(); })));
        framesUntilIdle(sprite.get());
        EXPECT_GE(ranAt, due - Action::TIME_EPSILON) << "delay " << delay;
        // One frame earlier must still be too early. With the check above, this leaves a single
        // frame in which the call may run.
        EXPECT_LT(ranAt - 1.0 / 60, due - Action::TIME_EPSILON) << "delay " << delay;
    }
}

TEST_F(CompositeTiming, InstantStepsAtABoundaryRunInThatFrame) {
    unsigned long long a = 0, b = 0, c = 0;
    auto first = markFrame(a);
    auto second = markFrame(b);
    auto third = markFrame(c);
    start(Sequence::create(DelayTime::create(0.5f), first, second, DelayTime::create(0.5f), third));
    frames(60);
    EXPECT_EQ(a, 30u);
    EXPECT_EQ(b, 30u);
    EXPECT_EQ(c, 60u);
}

TEST_F(CompositeTiming, OneLongStepRunsAWholeChainInOrder) {
    // Records the position at each call. One step covers the whole 0.9 s chain, so the values
    // prove that every move was finished before the call after it ran, not that all moves were
    // applied first.
    std::vector<float> seen;
    auto record = [&] { seen.push_back(sprite->getPositionX()); };
    sprite->runAction(Sequence::create(
        MoveBy::create(0.25f, {10, 0}), CallFunc::create(record), MoveBy::create(0.25f, {10, 0}),
        CallFunc::create(record),
        Repeat::create(Sequence::create(MoveBy::create(0.1f, {1, 0}), CallFunc::create(record)), 3),
        DelayTime::create(0.1f), CallFunc::create(record)));
    director()->mainLoop(1.0);
    EXPECT_EQ(seen, (std::vector<float>{10, 20, 21, 22, 23, 23}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTiming, NullStepsAreSkipped) {
    unsigned long long callFrame = 0;
    // A typed null pointer, next to a bare nullptr and an empty RefPtr: the three forms in which a
    // missing step can be passed.
    FiniteTimeAction* none = nullptr;
    auto sequence =
        Sequence::create(nullptr, DelayTime::create(0.5f), none, RefPtr<DelayTime>(), markFrame(callFrame));
    EXPECT_DOUBLE_EQ(sequence->getDuration(), 0.5);
    start(sequence);
    frames(40);
    EXPECT_EQ(callFrame, 30u);
}

TEST_F(CompositeTiming, SpawnEndsWithItsLongestActionAndHandsOnItsOvershoot) {
    unsigned long long callFrame = 0;
    // The spawn ends at 0.26 s, inside frame 16; the rest of that frame counts toward the next delay.
    start(Sequence::create(
        Spawn::create(DelayTime::create(0.1f), DelayTime::create(0.26f), RotateBy::create(0.2f, 90)),
        DelayTime::create(0.24f), markFrame(callFrame)));
    // 12 frames are 0.2 s, so the rotation is complete while the spawn still waits for its longest
    // action.
    frames(12);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 90);
    frames(30);
    // 0.26 s and 0.24 s make 0.5 s, or frame 30. If the delay started only at the end of frame 16,
    // its 14.4 frames would run into frame 31.
    EXPECT_EQ(callFrame, 30u);
}

TEST_F(CompositeTiming, SpawnRunsItsActionsTogether) {
    start(Spawn::create(MoveBy::create(1, {60, 0}), RotateBy::create(0.5f, 90), FadeOut::create(1)));
    frames(30);
    EXPECT_NEAR(sprite->getPositionX(), 30, 1e-3);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 90);
    EXPECT_EQ(framesUntilIdle(sprite.get()), 30);
    EXPECT_EQ(sprite->getOpacity(), 0);
}

TEST_F(CompositeTiming, RepeatEndsAtTimesTimesDuration) {
    int calls = 0;
    // 0.27 s is 16.2 frames: ten runs end at 2.7 s, frame 162, only if each run's leftover starts the next.
    auto repeat = Repeat::create(
        Sequence::create(MoveBy::create(0.27f, {4, 0}), CallFunc::create([&] { ++calls; })), 10);
    EXPECT_NEAR(repeat->getDuration(), 2.7, 1e-5);
    start(repeat);
    // 81 frames are 1.35 s, exactly five runs of 0.27 s.
    frames(81);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(framesUntilIdle(sprite.get()), 81);
    EXPECT_EQ(calls, 10);
    EXPECT_NEAR(sprite->getPositionX(), 40, 1e-3);
}

TEST_F(CompositeTiming, RepeatOfZeroTimesEndsAtOnceWithoutRunning) {
    int calls = 0;
    start(Repeat::create(CallFunc::create([&] { ++calls; }), 0));
    // The action still needs one frame to be stepped and removed, although its body is never run.
    EXPECT_EQ(framesUntilIdle(sprite.get()), 1);
    EXPECT_EQ(calls, 0);
}

struct ForeverCase {
    const char* name;
    float period;
    // The whole periods that fit into 600 s: 600 / 0.7 is 857.14, so 857 calls. At 0.11 s,
    // rounding each run up to 7 frames would give only 5142 instead of 5454.
    int calls; // in 600 s
};

class ForeverTest : public CompositeTiming, public ::testing::WithParamInterface<ForeverCase> {};

TEST_P(ForeverTest, RunsItsBodyOncePerPeriodWithoutDrift) {
    int calls = 0;
    start(RepeatForever::create(
        Sequence::create(DelayTime::create(GetParam().period), CallFunc::create([&] { ++calls; }))));
    // 36000 frames are 600 s, long enough for a small error per run to add up to a missing or
    // extra call.
    frames(36000);
    EXPECT_EQ(calls, GetParam().calls);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Actions, ForeverTest,
                         ::testing::Values(ForeverCase{"EverySecond", 1.0f, 600},
                                           ForeverCase{"Every0_7s", 0.7f, 857},
                                           ForeverCase{"Every0_25s", 0.25f, 2400},
                                           // 6.6 frames: dropping each run's leftover would make 7.
                                           ForeverCase{"Every0_11s", 0.11f, 5454}),
                         [](const auto& info) { return std::string(info.param.name); });

// A body without duration uses up no time, so handing on the leftover would loop without end. Ten
// frames give 20 calls, and a single 5 s frame adds just one more run of two.
TEST_F(CompositeTiming, ForeverOfAnInstantBodyRunsOncePerFrame) {
    int calls = 0;
    start(RepeatForever::create(
        Sequence::create(CallFunc::create([&] { ++calls; }), CallFunc::create([&] { ++calls; }))));
    frames(10);
    EXPECT_EQ(calls, 20);
    director()->mainLoop(5.0);
    EXPECT_EQ(calls, 22);
}

} // namespace

namespace {

struct OvershootCase {
    const char* name;
    std::function<RefPtr<FiniteTimeAction>()> make; // each lasts 0.26 s
};

class OvershootTest : public CompositeTiming, public ::testing::WithParamInterface<OvershootCase> {};

// A parent that is not one of ours (the action manager, a caller's own loop) gets the unused time back.
TEST_P(OvershootTest, StepReturnsTheUnusedPartOnceDone) {
    auto action = GetParam().make();
    // The steps below assume 0.26 s, so a different duration ends the test here.
    ASSERT_NEAR(action->getDuration(), 0.26, 1e-6);
    // Started by hand and not through runAction, so the test itself is the parent that receives
    // what step() returns.
    action->startWithTarget(sprite.get());
    EXPECT_DOUBLE_EQ(action->step(0.2), 0.0);
    EXPECT_FALSE(action->isDone());
    // 0.2 and 0.1 make 0.3 s, which is 0.04 s more than the action needs. In the Repeat case the
    // first step already crosses from one 0.13 s run into the next.
    EXPECT_NEAR(action->step(0.1), 0.04, 1e-6);
    EXPECT_TRUE(action->isDone());
}

INSTANTIATE_TEST_SUITE_P(
    Actions, OvershootTest,
    ::testing::Values(
        OvershootCase{"Sequence",
                      [] {
                          return Sequence::create(DelayTime::create(0.2f), MoveBy::create(0.06f, {1, 0}));
                      }},
        OvershootCase{"Spawn",
                      [] { return Spawn::create(DelayTime::create(0.1f), DelayTime::create(0.26f)); }},
        OvershootCase{"Repeat", [] { return Repeat::create(DelayTime::create(0.13f), 2); }},
        OvershootCase{"Eased", [] { return sineIn(DelayTime::create(0.26f)); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
