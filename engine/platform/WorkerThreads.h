#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace engine {

// Every thread the engine starts for background work: one-off jobs (a blocking fetch), tickers that hand a
// call to the main thread at a fixed period, and the one transfer thread. shutdown() stops the tickers and
// the transfers, asks the jobs to give up and joins them all, so a test or the host ends with no thread
// left running.
class WorkerThreads {
  public:
    using TickerId = uint64_t;

    static WorkerThreads& instance();

    // Runs the job on a thread of its own, where AppClock::now() stays at the time of this call. After
    // shutdown() has begun the job is dropped.
    void run(std::function<void()> job);
    // Jobs started and not yet ended.
    size_t runningJobs();
    // Whether the ticker's thread still runs (it ends soon after stopTicker()); for tests.
    bool tickerThreadRunning(TickerId id);
    // Posts `tick` to the main-thread queue at once and then every period, until stopped.
    TickerId startTicker(std::function<void()> tick, int periodMilliseconds);
    void stopTicker(TickerId id);

    // Tests time the tickers by app time instead of the wall clock: a tick due at t runs in the first frame
    // that reaches t, with no thread. Applies to tickers started afterwards.
    void setTickersFollowAppTime(bool followAppTime);
    bool tickersFollowAppTime() const { return _followAppTime; }

    // True once shutdown() has begun; long jobs poll it to give up early.
    bool stopping() const { return _stopping.load(); }
    // Stops and joins everything; afterwards new work runs again (tests start the engine many times).
    void shutdown();

  private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> done{false};
        TickerId ticker = 0;
    };
    struct AppTimeTicker {
        TickerId id;
        std::function<void()> tick;
        double period;
        double next;
    };
    void reapFinished();
    void pumpAppTimeTickers(uint64_t generation);
    void tickerLoop(TickerId id, const std::function<void()>& tick, int periodMilliseconds);
    bool tickerStopped(TickerId id) const;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::list<Worker> _workers;
    std::list<TickerId> _stoppedTickers;
    TickerId _nextTicker = 1;
    std::atomic<bool> _stopping{false};
    // Main thread only.
    bool _followAppTime = false;
    std::list<AppTimeTicker> _appTimeTickers;
    uint64_t _pumpGeneration = 0;
};

} // namespace engine
