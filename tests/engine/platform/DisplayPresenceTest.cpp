/*
 * Checks when a display counts as named, by giving each case its own environment variables and its
 * own runtime directory. A case sets one variable, or puts a socket or a plain file where
 * Wayland's default socket would be, and compares the answer.
 */
#include "platform/DisplayPresence.h"
#include "support/EnvironmentOverride.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Cleared before each case, so the session the tests run in cannot influence the result.
const char* const DISPLAY_NAMES[] = {"GDK_BACKEND", "DISPLAY", "WAYLAND_DISPLAY", "BROADWAY_DISPLAY"};

// A listening Unix socket at path, as a compositor makes one; closed with the returned descriptor.
int listenAt(const fs::path& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte less than the field is copied, and the address starts out zeroed, so the path stays
    // terminated even if it has to be cut.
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
    // The process id keeps test runs at the same time out of each other's directory.
    const fs::path runtime = fs::temp_directory_path() / ("display-presence-" + std::to_string(getpid()));
    enum class InRuntime { Nothing, Socket, File }; // at "wayland-0"
    struct Case {
        const char* what;
        const char* variable; // set to value, or null
        const char* value;
        InRuntime inRuntime;
        bool named;
    };
    // A variable that is set but empty does not count. A Wayland name counts by itself, although
    // no such socket exists in the directory.
    const Case cases[] = {
        {"nothing named", nullptr, nullptr, InRuntime::Nothing, false},
        {"an empty DISPLAY", "DISPLAY", "", InRuntime::Nothing, false},
        {"an X display", "DISPLAY", ":99", InRuntime::Nothing, true},
        {"a Wayland display", "WAYLAND_DISPLAY", "wayland-1", InRuntime::Nothing, true},
        {"a backend chosen by hand", "GDK_BACKEND", "broadway", InRuntime::Nothing, true},
        {"Wayland's default socket", nullptr, nullptr, InRuntime::Socket, true},
        {"a plain file where the socket would be", nullptr, nullptr, InRuntime::File, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closing a descriptor leaves the socket's file behind, and bind fails on a path that
        // exists, so each case starts with an empty directory.
        fs::remove_all(runtime);
        fs::create_directories(runtime);
        test::EnvironmentOverride environment;
        for (const char* name : DISPLAY_NAMES)
            environment.unset(name);
        environment.set("XDG_RUNTIME_DIR", runtime.string());
        if (c.variable) environment.set(c.variable, c.value);
        const int fd = c.inRuntime == InRuntime::Socket ? listenAt(runtime / "wayland-0") : -1;
        if (c.inRuntime == InRuntime::File) std::ofstream(runtime / "wayland-0") << "not a socket";
        EXPECT_EQ(DisplayPresence::named(), c.named);
        // The socket stays open until the answer has been checked; -1 means there is none to
        // close.
        if (fd >= 0) close(fd);
    }
    fs::remove_all(runtime);
}
