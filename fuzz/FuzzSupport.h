#pragma once

#include "backend/EngineRun.h"
#include "base/Log.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

// The file readers take paths: each input becomes a file in the engine's writable folder.
namespace fuzzsupport {

// Starts the engine headless on the build's assets; returns the writable folder.
inline std::string startEngine() {
    // Every rejected input logs a line; only crashes matter here.
    engine::log::setStderrLevel(engine::LogPriority::Error);
    return engine::EngineRun::start({PUPILAND_FUZZ_ASSETS, "", {1024, 768}});
}

inline void writeInput(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fuzzsupport
