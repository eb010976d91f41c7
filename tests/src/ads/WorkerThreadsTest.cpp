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
    auto id = threads.startTicker([&] { ++ticks; }, 100);
    EXPECT_TRUE(adstest::settle([&] { return ticks >= 1; }, 1.0)); // returns as soon as the first tick is in
    adstest::settle([] { return false; }, 0.53);
    // At once, then at 100, 200, ... 500 ms: six; a late wake-up catches up, a busy machine may lose one or
    // two.
    EXPECT_GE(ticks, 4);
    EXPECT_LE(ticks, 7);
    threads.stopTicker(id);
    adstest::settle([] { return false; }, 0.05);
    int stoppedAt = ticks;
    adstest::settle([] { return false; }, 0.3);
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(WorkerThreadsTest, ShutdownJoinsTickersAndJobsAndLetsWorkStartAgain) {
    test::Harness h;
    engine::WorkerThreads::instance().setTickersFollowAppTime(false); // real threads this time
    auto& threads = WorkerThreads::instance();
    threads.startTicker([] {}, 10000);
    std::atomic<bool> jobSawStop{false};
    threads.run([&] {
        while (!threads.stopping())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        jobSawStop = true;
    });
    auto before = std::chrono::steady_clock::now();
    threads.shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
    EXPECT_TRUE(jobSawStop);
    std::atomic<bool> ranAgain{false};
    threads.run([&] { ranAgain = true; });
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
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i], i == 0 ? 1.0 / 60 : double(i), 1.0 / 60 + 1e-9);
}

} // namespace
