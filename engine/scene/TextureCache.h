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
    // A picture from outside by its full path (Texture2D::createFromOutsideFile), loaded once.
    Texture2D* addOutsideImage(const std::string& fullPath);
    // The texture becomes the cache's picture for that name, in place of any earlier one.
    void putTexture(const std::string& name, const RefPtr<Texture2D>& texture);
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
