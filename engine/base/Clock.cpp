#include "base/Clock.h"

#include <atomic>

namespace engine::AppClock {
namespace {
// Written on the main thread only; atomic so that log lines from worker threads read it safely.
std::atomic<double> current{0.0};
thread_local bool held = false;
thread_local double heldTime = 0;
} // namespace

double now() {
    return held ? heldTime : current.load(std::memory_order_relaxed);
}
void holdOnThisThread(double seconds) {
    held = true;
    heldTime = seconds;
}
void advance(double seconds) {
    current.store(current.load(std::memory_order_relaxed) + seconds);
}
void reset(double seconds) {
    current.store(seconds);
}

} // namespace engine::AppClock
