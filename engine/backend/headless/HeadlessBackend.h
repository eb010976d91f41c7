#pragma once

#include "base/Geometry.h"

#include <string>

namespace engine {

// Runs the engine without a window or sound device: fixed steps of 1/60 s as fast as the CPU allows.
// The desktop host and the test harness both start the engine through it.
class HeadlessBackend {
  public:
    static constexpr double FRAME = 1.0 / 60;

    struct Options {
        std::string assetDir;
        std::string writableDir; // empty: a new temporary folder
        Size windowSize{1024, 768};
    };

    // Resets the engine's singletons, points the asset search path and the writable folder, installs the
    // silent mixer and a window-less GL view. Returns the writable folder in use.
    static std::string start(const Options& options);
    static void step();
    // Runs whole frames until the app clock has advanced by the given seconds (rounded to frames).
    static void runFor(double seconds);
    // Drops every scene and cache; the engine can be started again.
    static void shutdown();
};

} // namespace engine
