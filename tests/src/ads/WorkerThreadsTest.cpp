/*
 * Exercises the WorkerThreads singleton in its two ticker modes: real threads, whose ticks are
 * posted to the main loop, and app time, where ticks follow the harness clock. The instance is
 * shared by the tests, so each one sets the mode it needs before it starts a ticker.
 */
#include "platform/WorkerThreads.h"
#include "support/Harness.h"

#include "AdsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

TEST(WorkerThreadsTest, ThreadTickerPostsAtOnceThenEachPeriodUntilStopped) {
    test::Harness h;
    engine::WorkerThreads::instance().setTickersFollowAppTime(false); // a real thread this time
    auto& threads = WorkerThreads::instance();
    int ticks = 0;
    auto once = threads.startTicker([&] { ++ticks; }, 600000);
    // The first tick comes at once, not after the ten-minute period.
    ASSERT_TRUE(adstest::settle([&] { return ticks == 1; }));
    threads.stopTicker(once);
    // The thread may outlive the stopTicker call for a moment, so its end is waited for.
    ASSERT_TRUE(adstest::settle([&] { return !threads.tickerThreadRunning(once); }));

    // The counter goes on from 1, so the wait for 4 needs three ticks from this ticker.
    auto again = threads.startTicker([&] { ++ticks; }, 5);
    ASSERT_TRUE(adstest::settle([&] { return ticks >= 4; })) << "ticks go on each period";
    threads.stopTicker(again);
    ASSERT_TRUE(adstest::settle([&] { return !threads.tickerThreadRunning(again); })) << "stopping ends it";
    Director::getInstance()->mainLoop(0); // a tick posted just before the stop
    // Read only once the thread has ended and the loop has run what was queued; a late tick would
    // otherwise upset the comparison.
    int stoppedAt = ticks;
    h.frames(3);
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(WorkerThreadsTest, ShutdownJoinsTickersAndJobsAndLetsWorkStartAgain) {
    test::Harness h;
    engine::WorkerThreads::instance().setTickersFollowAppTime(false); // real threads this time
    auto& threads = WorkerThreads::instance();
    // Left running on purpose: shutdown has to end it without a stopTicker call.
    threads.startTicker([] {}, 10000);
    std::atomic<bool> jobSawStop{false};
    threads.run([&] {
        while (!threads.stopping())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        jobSawStop = true;
    });
    // A shutdown that did not tell the job to stop would wait for it for ever.
    threads.shutdown();
    EXPECT_TRUE(jobSawStop);
    std::atomic<bool> ranAgain{false};
    threads.run([&] { ranAgain = true; });
    // This second shutdown waits for the job, so the flag can be read right after it.
    threads.shutdown();
    EXPECT_TRUE(ranAgain);
}

TEST(WorkerThreadsTest, AppTimeTickerFiresInTheFirstFrameThatReachesItsTime) {
    test::Harness h;
    auto& threads = WorkerThreads::instance();
    threads.setTickersFollowAppTime(true);
    std::vector<double> times;
    auto id = threads.startTicker([&] { times.push_back(h.now()); }, 1000);
    h.advance(3.5);
    threads.stopTicker(id);
    h.advance(2);
    threads.setTickersFollowAppTime(false);
    // Ticks fall in the first frame and at about 1, 2 and 3 seconds, which makes four in 3.5
    // seconds. Had the stop failed, the two further seconds would have added more.
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i], i == 0 ? 1.0 / 60 : double(i), 1.0 / 60 + 1e-9);
}

} // namespace
