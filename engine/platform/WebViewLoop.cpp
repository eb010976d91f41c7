#include "platform/WebViewLoop.h"

#include "director/Director.h"

#include <gtk/gtk.h>

#include <chrono>
#include <thread>

namespace engine {
namespace WebViewLoop {
namespace {
enum class State { NotTried, Started, NoDisplay };
State state = State::NotTried;

// A page that keeps the loop busy must not keep a frame from ending.
constexpr int MOST_DISPATCHES_PER_PUMP = 200;
constexpr const char* PUMP_KEY = "WebViewLoop";
} // namespace

bool start() {
    if (state == State::NotTried) {
        // GTK would set the process locale from the environment, and number formatting with it.
        gtk_disable_setlocale();
        state = gtk_init_check(nullptr, nullptr) ? State::Started : State::NoDisplay;
    }
    return state == State::Started;
}

bool isStarted() {
    return state == State::Started;
}

void pump() {
    if (state != State::Started) return;
    for (int i = 0; i < MOST_DISPATCHES_PER_PUMP && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

void idle(double seconds) {
    if (seconds <= 0) return;
    if (state != State::Started) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return;
    }
    const gint64 until = g_get_monotonic_time() + static_cast<gint64>(seconds * 1e6);
    bool due = false;
    g_timeout_add(
        static_cast<guint>(seconds * 1000),
        [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &due);
    while (!due)
        g_main_context_iteration(nullptr, TRUE);
    // A millisecond timer rounds down; the rest of the wait is a plain sleep.
    if (const gint64 left = until - g_get_monotonic_time(); left > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(left));
}

void attachToFrameLoop() {
    if (state != State::Started) return;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!scheduler->isScheduled(PUMP_KEY, nullptr))
        scheduler->schedule([](float) { pump(); }, nullptr, PUMP_KEY, 0);
}

} // namespace WebViewLoop
} // namespace engine
