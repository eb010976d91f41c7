#include "base/Clock.h"

#include <atomic>

namespace engine::AppClock {
namespace {
// Written on the main thread only; atomic so that log lines from worker threads read it safely.
std::atomic<double> current{0.0};
} // namespace

double now() {
    return current.load(std::memory_order_relaxed);
}
void advance(double seconds) {
    current.store(current.load(std::memory_order_relaxed) + seconds);
}
void reset(double seconds) {
    current.store(seconds);
}

} // namespace engine::AppClock
