#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

// Every thread the engine starts for background work: one-off jobs, blocking calls (the Java part's text
// fetch), tickers that hand a call to the main thread at a fixed period, and the one transfer thread.
// shutdown() stops the tickers and the transfers, asks the jobs to give up and joins them, so a test or the
// host ends with no job of ours left running; only a blocking call, which nothing can ask to give up, is
// let go instead of waited for.
class WorkerThreads {
  public:
    using TickerId = uint64_t;

    static WorkerThreads& instance();

    // Runs the job on a thread of its own, where AppClock::now() stays at the time of this call. After
    // shutdown() has begun the job is dropped.
    void run(std::function<void()> job);
    // Runs a call that blocks and cannot be asked to give up on a thread of its own, as run() does, and posts
    // the main-thread work it gives back. shutdown() does not wait for it: the thread ends on its own, and
    // what it gives back then is dropped. The call must own whatever it touches.
    void runBlockingCall(std::function<std::function<void()>()> call);
    // Jobs and blocking calls started and not yet ended (or let go).
    size_t runningJobs();
    // Blocking calls let go by shutdown() that have not returned yet; for tests.
    size_t abandonedCalls() const { return _abandonedCalls->load(); }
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
    // What a blocking call's thread shares with shutdown(), which may let go of it.
    struct CallHandOver {
        std::mutex mutex;
        bool returned = false;
        bool abandoned = false;
    };
    struct Worker {
        std::thread thread;
        // Shared with the thread, which outlives this record when its call is let go.
        std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
        TickerId ticker = 0;
        std::shared_ptr<CallHandOver> call; // set for a blocking call
    };
    struct AppTimeTicker {
        TickerId id;
        std::function<void()> tick;
        double period;
        double next;
    };
    void startJob(std::function<void()> job, std::shared_ptr<CallHandOver> call);
    void reapFinished();
    bool letGo(Worker& worker);
    void pumpAppTimeTickers(uint64_t generation);
    void tickerLoop(TickerId id, const std::function<void()>& tick, int periodMilliseconds);
    bool tickerStopped(TickerId id) const;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::list<Worker> _workers;
    std::list<TickerId> _stoppedTickers;
    TickerId _nextTicker = 1;
    std::atomic<bool> _stopping{false};
    std::shared_ptr<std::atomic<size_t>> _abandonedCalls = std::make_shared<std::atomic<size_t>>(0);
    // Main thread only.
    bool _followAppTime = false;
    std::list<AppTimeTicker> _appTimeTickers;
    uint64_t _pumpGeneration = 0;
};

} // namespace engine
