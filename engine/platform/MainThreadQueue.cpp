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

void MainThreadQueue::runPending() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(_mutex);
        work.swap(_queue);
    }
    for (auto& w : work)
        w();
}

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

void MainThreadQueue::clear() {
    std::lock_guard lock(_mutex);
    _queue.clear();
}

} // namespace engine
