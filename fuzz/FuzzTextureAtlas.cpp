// The texture-atlas reader on any plist text, cut from a real pack picture.
#include "FuzzSupport.h"

#include "scene/SpriteFrameCache.h"

namespace {
std::string plistPath;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plistPath = fuzzsupport::startEngine() + "fuzz.plist";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::writeInput(plistPath, data, size);
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(plistPath, "tpack/TestPack.png");
    frames->removeSpriteFramesFromFile(plistPath);
    return 0;
}
