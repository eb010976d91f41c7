#pragma once

#include "base/Geometry.h"

#include <string>

namespace engine {

// Starts and ends a run of the engine for whatever hosts it: a window, a headless run, a test. A host
// without a window then steps it in fixed frames of 1/60 s, as fast as the CPU allows.
class EngineRun {
  public:
    static constexpr double FRAME = 1.0 / 60;

    struct Options {
        std::string assetDir;
        std::string writableDir; // empty: a new temporary folder, <temporaryFolderName>-XXXXXX
        Size windowSize{1024, 768};
        // What the app calls itself: the view's title and the start of a temporary folder's name.
        std::string viewTitle = "engine";
        std::string temporaryFolderName = "engine";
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
