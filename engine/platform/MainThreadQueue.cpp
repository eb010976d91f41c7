/*
 * Collects work from any thread and runs it, in the order posted, on the thread that calls
 * runPending(). Work from postWaking() is also counted, so that runPendingIfWaking() can leave the
 * queue alone until some arrives.
 */
#include "platform/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
}

void MainThreadQueue::postWaking(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
    ++_waking;
}

void MainThreadQueue::runPending() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(_mutex);
        // Taken out in one swap so that the work runs without the lock: it may post more, which
        // then waits for the next run.
        work.swap(_queue);
        _waking = 0;
    }
    for (auto& w : work)
        w();
}

bool MainThreadQueue::runPendingIfWaking() {
    {
        std::lock_guard lock(_mutex);
        if (_waking == 0) return false;
    }
    // Runs the whole queue, work from post() included, so the order holds.
    runPending();
    return true;
}

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

void MainThreadQueue::clear() {
    std::lock_guard lock(_mutex);
    _queue.clear();
    _waking = 0;
}

} // namespace engine
