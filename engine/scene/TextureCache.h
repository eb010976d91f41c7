#pragma once

#include "scene/Texture2D.h"

#include <map>
#include <string>

namespace engine {

// Textures by asset name, loaded once.
class TextureCache {
  public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // Resolves the name through the asset search paths; null with a missing-asset log line.
    Texture2D* addImage(const std::string& name);
    Texture2D* getTextureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    size_t textureCount() const { return _textures.size(); }
    // Decoded pixels the cached pictures hold.
    size_t decodedBytes() const;

  private:
    std::map<std::string, RefPtr<Texture2D>> _textures;
};

} // namespace engine
