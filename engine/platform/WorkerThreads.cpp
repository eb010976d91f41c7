/*
 * Starts, tracks and ends threads that work beside the main thread, each held as a record in
 * _workers. Jobs and blocking calls both go through startJob(), and their results, like ticks,
 * reach the main thread by way of MainThreadQueue. Tickers come in two kinds: a thread that sleeps
 * between posts, or an entry in _appTimeTickers served by a pump that posts itself again. _mutex
 * guards _workers and _stoppedTickers, while the app-time state belongs to the main thread alone.
 * shutdown() empties all of it and then lets new work start.
 */
#include "platform/WorkerThreads.h"

#include "base/Clock.h"
#include "platform/MainThreadQueue.h"
#include "platform/TransferThread.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace engine {

WorkerThreads& WorkerThreads::instance() {
    // The queue is made first so that it outlives the threads that post to it; threads still running at
    // exit are stopped and joined rather than left to run into static destruction.
    MainThreadQueue::instance();
    static struct Owner {
        WorkerThreads threads;
        // The shutdown has to come before the members are destroyed, since destroying a
        // std::thread that is still joinable ends the program.
        ~Owner() { threads.shutdown(); }
    } owner;
    return owner.threads;
}

// The caller holds _mutex. A thread sets `done` as its last step, when it needs the mutex no more,
// so joining here is short and cannot deadlock.
void WorkerThreads::reapFinished() {
    for (auto it = _workers.begin(); it != _workers.end();) {
        if (it->done->load()) {
            it->thread.join();
            it = _workers.erase(it);
        } else {
            ++it;
        }
    }
}

void WorkerThreads::startJob(std::function<void()> job, std::shared_ptr<CallHandOver> call) {
    std::lock_guard lock(_mutex);
    if (_stopping.load()) return;
    reapFinished();
    Worker& worker = _workers.emplace_back();
    worker.call = std::move(call);
    // The thread gets its own share of `done`, because its record is gone once a blocking call is
    // let go. The time is read here, on the caller's thread.
    worker.thread = std::thread([job = std::move(job), done = worker.done, handedAt = AppClock::now()] {
        AppClock::holdOnThisThread(handedAt);
        job();
        done->store(true);
    });
}

void WorkerThreads::run(std::function<void()> job) {
    startJob(std::move(job), nullptr);
}

void WorkerThreads::runBlockingCall(std::function<std::function<void()>()> call) {
    auto handOver = std::make_shared<CallHandOver>();
    // Touches nothing of this object: it may run on after the engine, even the program, has ended.
    startJob(
        [call = std::move(call), handOver, abandonedCalls = _abandonedCalls] {
            std::function<void()> answer = call();
            // Under this lock either the answer is posted before letGo() can look, or the call is
            // found abandoned and the answer dropped. There is no state in between.
            std::lock_guard lock(handOver->mutex);
            handOver->returned = true;
            if (handOver->abandoned)
                --*abandonedCalls;
            else if (answer)
                MainThreadQueue::instance().post(std::move(answer));
        },
        handOver);
}

size_t WorkerThreads::runningJobs() {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(std::count_if(
        _workers.begin(), _workers.end(), [](const Worker& w) { return w.ticker == 0 && !w.done->load(); }));
}

bool WorkerThreads::tickerThreadRunning(TickerId id) {
    std::lock_guard lock(_mutex);
    return std::any_of(_workers.begin(), _workers.end(),
                       [id](const Worker& w) { return w.ticker == id && !w.done->load(); });
}

void WorkerThreads::setTickersFollowAppTime(bool followAppTime) {
    _followAppTime = followAppTime;
}

void WorkerThreads::pumpAppTimeTickers(uint64_t generation) {
    // A newer pump took over (or shutdown ended this one).
    if (generation != _pumpGeneration || _appTimeTickers.empty()) return;
    constexpr double EPSILON = 1e-5;
    // By id, since a tick may stop tickers, its own included.
    std::vector<TickerId> due;
    for (const AppTimeTicker& ticker : _appTimeTickers)
        if (AppClock::now() + EPSILON >= ticker.next) due.push_back(ticker.id);
    for (TickerId id : due) {
        auto it = std::find_if(_appTimeTickers.begin(), _appTimeTickers.end(),
                               [id](const AppTimeTicker& t) { return t.id == id; });
        if (it == _appTimeTickers.end()) continue;
        // Moves on by one period, not to the present, so late ticks are made up one per pass: with
        // next 1.0 and period 1.0, a pass at 3.2 ticks once and leaves next at 2.0.
        it->next += it->period;
        // A copy, because the tick may stop its own ticker and so destroy the entry that holds it.
        auto tick = it->tick;
        tick();
        // The tick started a ticker or shut down. Going on to the post below would keep a second
        // pump alive beside the newer one.
        if (generation != _pumpGeneration) return;
    }
    MainThreadQueue::instance().post([this, generation] { pumpAppTimeTickers(generation); });
}

WorkerThreads::TickerId WorkerThreads::startTicker(std::function<void()> tick, int periodMilliseconds) {
    if (_followAppTime) {
        TickerId id = _nextTicker++;
        _appTimeTickers.push_back(
            {id, std::move(tick), std::max(periodMilliseconds, 1) / 1000.0, AppClock::now()});
        // Makes any pump already queued give up at its first check, so one pump serves all the
        // app-time tickers.
        uint64_t generation = ++_pumpGeneration;
        MainThreadQueue::instance().post([this, generation] { pumpAppTimeTickers(generation); });
        return id;
    }
    std::lock_guard lock(_mutex);
    // 0 is no ticker's id, as the count starts at 1, and stopTicker() ignores it.
    if (_stopping.load()) return 0;
    reapFinished();
    TickerId id = _nextTicker++;
    Worker& worker = _workers.emplace_back();
    worker.ticker = id;
    // The reference to the record stays good: list elements do not move, and the record is kept
    // until this thread is joined.
    worker.thread = std::thread([this, id, tick = std::move(tick), periodMilliseconds, &worker] {
        tickerLoop(id, tick, std::max(periodMilliseconds, 1));
        worker.done->store(true);
    });
    return id;
}

// The caller holds _mutex, which guards _stoppedTickers.
bool WorkerThreads::tickerStopped(TickerId id) const {
    return _stopping.load() ||
           std::find(_stoppedTickers.begin(), _stoppedTickers.end(), id) != _stoppedTickers.end();
}

void WorkerThreads::tickerLoop(TickerId id, const std::function<void()>& tick, int periodMilliseconds) {
    // Deadlines count from the start, so the period does not drift with the time a post takes.
    auto next = std::chrono::steady_clock::now();
    std::unique_lock lock(_mutex);
    while (!tickerStopped(id)) {
        // Posting happens unlocked, so a slow post holds up nobody else who needs _mutex.
        lock.unlock();
        MainThreadQueue::instance().post(tick);
        lock.lock();
        next += std::chrono::milliseconds(periodMilliseconds);
        _wake.wait_until(lock, next, [&] { return tickerStopped(id); });
    }
    // The lock is held again here. Removes every entry for the id, even if it was stopped twice.
    _stoppedTickers.remove(id);
}

void WorkerThreads::stopTicker(TickerId id) {
    if (id == 0) return;
    if (std::erase_if(_appTimeTickers, [id](const AppTimeTicker& t) { return t.id == id; }) > 0) return;
    {
        std::lock_guard lock(_mutex);
        // An id is noted only while its thread runs, since that thread is what removes it again.
        bool running = std::any_of(_workers.begin(), _workers.end(),
                                   [id](const Worker& w) { return w.ticker == id && !w.done->load(); });
        if (!running) return;
        _stoppedTickers.push_back(id);
    }
    _wake.notify_all();
}

// Marks a blocking call still under way as let go; false when it has returned already (its thread ends soon).
bool WorkerThreads::letGo(Worker& worker) {
    std::lock_guard lock(worker.call->mutex);
    if (worker.call->returned) return false;
    worker.call->abandoned = true;
    ++*_abandonedCalls;
    return true;
}

void WorkerThreads::shutdown() {
    TransferThread::instance().shutdown();
    _appTimeTickers.clear();
    ++_pumpGeneration;
    std::list<Worker> workers;
    {
        // Set under the mutex so that a ticker between its check and its sleep cannot miss the
        // wake-up.
        std::lock_guard lock(_mutex);
        _stopping.store(true);
    }
    _wake.notify_all();
    {
        std::lock_guard lock(_mutex);
        // Takes the records out so the joins below run without _mutex, which tickers need in order
        // to finish. Splicing leaves each record at its address.
        workers.splice(workers.end(), _workers);
    }
    for (Worker& worker : workers) {
        if (!worker.thread.joinable()) continue;
        if (worker.call && letGo(worker))
            worker.thread.detach();
        else
            worker.thread.join();
    }
    std::lock_guard lock(_mutex);
    _stoppedTickers.clear();
    // Cleared only after the joins, since running jobs and tickers read it to know they should
    // end.
    _stopping.store(false);
}

} // namespace engine
