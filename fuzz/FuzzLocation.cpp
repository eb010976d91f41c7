#include "ads/NativeAds.h"
#include "base/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every rejected input logs a line; only crashes matter here.
    engine::log::setStderrLevel(engine::LogPriority::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    NativeAds::readLocation(text);
    return 0;
}
