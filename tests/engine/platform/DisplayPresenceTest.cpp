#include "platform/DisplayPresence.h"
#include "support/EnvironmentOverride.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace engine;
namespace fs = std::filesystem;

namespace {
const char* const DISPLAY_NAMES[] = {"GDK_BACKEND", "DISPLAY", "WAYLAND_DISPLAY", "BROADWAY_DISPLAY"};

// A listening Unix socket at path, as a compositor makes one; closed with the returned descriptor.
int listenAt(const fs::path& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}
} // namespace

// The browser engine's module is opened only where a display is named: a run without one maps none of its
// libraries.
TEST(DisplayPresenceTest, OnlyANamedDisplayOrAWaylandSocketCounts) {
    const fs::path runtime = fs::temp_directory_path() / ("display-presence-" + std::to_string(getpid()));
    struct Case {
        const char* what;
        std::function<int(test::EnvironmentOverride&)> arrange; // returns a descriptor to close, or -1
        bool named;
    };
    const Case cases[] = {
        {"nothing named", [](test::EnvironmentOverride&) { return -1; }, false},
        {"an empty DISPLAY",
         [](test::EnvironmentOverride& e) {
             e.set("DISPLAY", "");
             return -1;
         },
         false},
        {"an X display",
         [](test::EnvironmentOverride& e) {
             e.set("DISPLAY", ":99");
             return -1;
         },
         true},
        {"a Wayland display",
         [](test::EnvironmentOverride& e) {
             e.set("WAYLAND_DISPLAY", "wayland-1");
             return -1;
         },
         true},
        {"a backend chosen by hand",
         [](test::EnvironmentOverride& e) {
             e.set("GDK_BACKEND", "broadway");
             return -1;
         },
         true},
        {"Wayland's default socket",
         [&](test::EnvironmentOverride&) { return listenAt(runtime / "wayland-0"); }, true},
        {"a plain file where the socket would be",
         [&](test::EnvironmentOverride&) {
             std::ofstream(runtime / "wayland-0") << "not a socket";
             return -1;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(runtime);
        fs::create_directories(runtime);
        test::EnvironmentOverride environment;
        for (const char* name : DISPLAY_NAMES)
            environment.unset(name);
        environment.set("XDG_RUNTIME_DIR", runtime.string());
        const int fd = c.arrange(environment);
        EXPECT_EQ(DisplayPresence::named(), c.named);
        if (fd >= 0) close(fd);
    }
    fs::remove_all(runtime);
}
