#include "platform/WebViewNative.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <thread>

namespace engine {
namespace {
void (*engineLog)(LogPriority, const char*) = nullptr;
} // namespace

void nativeLog(LogPriority priority, const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (engineLog)
        engineLog(priority, line);
    else
        std::fprintf(stderr, "webview: %s\n", line);
}

bool startLoop(void (*log)(LogPriority, const char*)) {
    engineLog = log;
    // GTK would set the process locale from the environment, and number formatting with it.
    gtk_disable_setlocale();
    return gtk_init_check(nullptr, nullptr);
}

void pumpLoop(int most) {
    for (int i = 0; i < most && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

void idleInLoop(double seconds) {
    if (seconds <= 0) return;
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

} // namespace engine
