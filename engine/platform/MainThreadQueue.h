#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread; the director runs it at the start of each frame, in the
// order queued. While the frame loop is stopped it waits.
class MainThreadQueue {
  public:
    static MainThreadQueue& instance();
    void post(std::function<void()> work);
    // Runs what was queued before this call; work queued meanwhile waits for the next frame.
    void runPending();
    size_t pendingCount() const;
    void clear();

  private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};

} // namespace engine
