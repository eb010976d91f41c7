#pragma once

#include "backend/EngineRun.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace test {

// The engine started as a host starts it, with the placeholder assets and a writable folder of its own
// that goes with it.
class StartedEngine {
  public:
    StartedEngine() : writable(engine::EngineRun::start({PUPILAND_TEST_ASSETS, "", {1024, 768}})) {}
    ~StartedEngine() {
        engine::EngineRun::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(writable, ignored);
    }
    StartedEngine(const StartedEngine&) = delete;
    StartedEngine& operator=(const StartedEngine&) = delete;

    const std::string writable;
};

} // namespace test
