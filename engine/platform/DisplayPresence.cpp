#include "platform/DisplayPresence.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {
namespace DisplayPresence {
namespace {
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Wayland's client library connects to "wayland-0" in the runtime folder when no display is named.
bool defaultWaylandSocket() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::error_code error;
    return std::filesystem::is_socket(std::filesystem::path(runtime) / "wayland-0", error);
}
} // namespace

bool named() {
    for (const char* name : {"GDK_BACKEND", "DISPLAY", "WAYLAND_DISPLAY", "BROADWAY_DISPLAY"})
        if (isSet(name)) return true;
    return defaultWaylandSocket();
}

} // namespace DisplayPresence
} // namespace engine
