/*
 * Schedules callbacks on a node and steps the frame loop to check in which frame they run, how
 * often and with what dt. The frame helpers advance by 1/60 s, while the last test hands its own
 * step lengths to the main loop. A timer's time passes only while its node is on stage, which is
 * why SetUp puts the shared node into the scene.
 */
#include "engine/EngineFixture.h"
#include "scene/Node.h"

using namespace engine;
using test::EngineFixture;

class SchedulerTest : public EngineFixture {
  protected:
    RefPtr<Node> node = Node::create();
    void SetUp() override {
        EngineFixture::SetUp();
        scene->addChild(node);
    }
};

// dt is the timer's interval, not the length of the frame.
TEST_F(SchedulerTest, OneSecondTimerFiresEverySixtyFramesForEver) {
    int runs = 0;
    node->schedule(
        [&](float dt) {
            ++runs;
            EXPECT_FLOAT_EQ(dt, 1.f);
        },
        1.f, "clock");
    frames(59);
    EXPECT_EQ(runs, 0);
    frame();
    EXPECT_EQ(runs, 1);
    // Together with the first 60 this makes 36000 frames, or ten minutes. Exactly 600 runs means
    // that rounding neither loses nor adds one on the way.
    frames(600 * 60 - 60);
    EXPECT_EQ(runs, 600);
}

TEST_F(SchedulerTest, OnceAfterADelayRunsInTheFirstFrameThatReachesIt) {
    struct Case {
        float delay;
        int frame;
    };
    // The expected frame is the delay times 60, rounded up: 0.01 s is 0.6 frames and runs in frame
    // 1, 2.02 s is 121.2 and runs in frame 122.
    for (Case c : {Case{0.5f, 30}, Case{1.f, 60}, Case{0.01f, 1}, Case{2.02f, 122}}) {
        int runs = 0;
        double start = AppClock::now();
        node->scheduleOnce([&](float) { ++runs; }, c.delay, "once");
        int frame = framesUntil([&] { return runs > 0; }, 1000);
        EXPECT_EQ(frame, c.frame) << "delay " << c.delay << " from " << start;
        frames(200);
        EXPECT_EQ(runs, 1) << "runs once";
    }
}

TEST_F(SchedulerTest, RepeatCountsExtraRunsAndDelayComesFirst) {
    std::vector<double> times;
    // The arguments are interval 0.5, repeat 2 and delay 1, so there are three runs, the first
    // after the delay and the others half a second apart.
    node->schedule([&](float) { times.push_back(AppClock::now()); }, 0.5f, 2, 1.f, "r");
    frames(600);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 1.0 + 1.0 / 60, 1.0 / 60 + 1e-9); // the fixture's first frame came before
    EXPECT_NEAR(times[1] - times[0], 0.5, 1e-9);
    EXPECT_NEAR(times[2] - times[1], 0.5, 1e-9);
}

// The first callback runs once after 0.25 s, its replacement 0.5 s later. Within these 2 s the old
// timer would run about eight times if it outlived the unschedule, and the new one must not be
// lost with it.
TEST_F(SchedulerTest, ACallbackMayUnscheduleItselfOrScheduleItsKeyAgain) {
    int first = 0, second = 0;
    node->schedule(
        [&](float) {
            ++first;
            node->unschedule("k");
            node->scheduleOnce([&](float) { ++second; }, 0.5f, "k");
        },
        0.25f, "k");
    frames(120);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, TimersOfANodeOffStageWaitAndDoNotCatchUp) {
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 1.f, "clock");
    // Passing false leaves the timer in place. Five seconds off stage add nothing to it, so a full
    // 60 frames are needed after the return.
    node->removeFromParentAndCleanup(false);
    frames(300);
    EXPECT_EQ(runs, 0);
    scene->addChild(node);
    frames(59);
    EXPECT_EQ(runs, 0);
    frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, DestroyedNodeTakesItsTimersAlong) {
    int runs = 0;
    {
        auto temp = Node::create();
        scene->addChild(temp);
        temp->schedule([&](float) { ++runs; }, 0, "tick");
        // The removal keeps the timer; it is the end of the block, where the last reference goes,
        // that must drop it.
        temp->removeFromParentAndCleanup(false);
    }
    frames(5);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
}

// Steps of the frame loop that a timer must live through: intervals that are not whole frames, and
// steps longer than the interval (a frame after a stall). Each fire keeps the remainder for the next.
TEST_F(SchedulerTest, ATimerKeepsWhatIsLeftOfEachIntervalWhateverTheSteps) {
    // Fires are the total time divided by the interval, rounded down: 3600 frames are 60 s, and 60
    // / 0.11 = 545.45 gives 545. Two steps of 0.35 s give 3 and then 4 fires, because 0.05 s is
    // carried over. In the last case the runs fall due at 0.25, 0.35, 0.45 and 0.55 s, all within
    // one step.
    struct Case {
        const char* what;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<std::pair<double, int>> steps; // step length, how many
        int fires;
    } cases[] = {
        {"6.6 frames", 0.11f, Scheduler::REPEAT_FOREVER, 0, {{1.0 / 60, 3600}}, 545},
        {"1.5 frames", 0.025f, Scheduler::REPEAT_FOREVER, 0, {{1.0 / 60, 600}}, 400},
        {"one step of five intervals", 0.1f, Scheduler::REPEAT_FOREVER, 0, {{0.5, 1}}, 5},
        {"steps of 3.5 intervals", 0.1f, Scheduler::REPEAT_FOREVER, 0, {{0.35, 2}}, 7},
        {"delay and three more runs in one step", 0.1f, 3, 0.25f, {{1.0, 1}}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int fires = 0;
        std::vector<float> given;
        node->schedule(
            [&](float dt) {
                ++fires;
                given.push_back(dt);
            },
            c.interval, c.repeat, c.delay, "t");
        for (auto [step, count] : c.steps)
            for (int i = 0; i < count; ++i)
                director()->mainLoop(step);
        EXPECT_EQ(fires, c.fires);
        // With a delay, the first run is left out of the check, since it did not wait for an
        // interval.
        for (size_t i = c.delay > 0 ? 1 : 0; i < given.size(); ++i)
            ASSERT_FLOAT_EQ(given[i], c.interval) << "fire " << i << " is given one interval";
        // The callback refers to fires and given, which end with this round, so it must not
        // outlive them.
        node->unschedule("t");
    }
}
