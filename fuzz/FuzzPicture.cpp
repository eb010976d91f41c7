// The picture path on any file: the header read that sizes a texture, then the decode a drawn frame asks for.
#include "FuzzSupport.h"

#include "scene/Texture2D.h"
#include "scene/TextureCache.h"

namespace {
std::string picturePath;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    picturePath = fuzzsupport::startEngine() + "fuzz.png";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::writeInput(picturePath, data, size);
    auto* textures = engine::TextureCache::getInstance();
    if (engine::Texture2D* texture = textures->addImage(picturePath)) {
        texture->getSurface();
        textures->removeTexture(texture);
    }
    return 0;
}
