#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread; the director runs it at the start of each frame, in the
// order queued. While the frame loop is stopped it waits, unless waking work is queued: that work restarts
// the loop (a resume report), so the queue then runs whole, in order, as the restarted loop's first frame
// would.
class MainThreadQueue {
  public:
    static MainThreadQueue& instance();
    void post(std::function<void()> work);
    void postWaking(std::function<void()> work);
    // Runs what was queued before this call; work queued meanwhile waits for the next frame.
    void runPending();
    // For a stopped loop: runs the queue as runPending() does if it holds waking work; false if it holds
    // none.
    bool runPendingIfWaking();
    size_t pendingCount() const;
    void clear();

  private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
    size_t _waking = 0; // waking work among _queue
};

} // namespace engine
