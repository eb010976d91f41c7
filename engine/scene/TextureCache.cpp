/*
 * Keeps loaded textures in one map, so that repeated requests for a key get the same object. The
 * map holds a reference and callers get plain pointers, which stay good only while the entry or
 * another RefPtr keeps the texture alive. Failed loads leave no entry and null is never stored, so
 * code that walks the map needs no null check.
 */
#include "scene/TextureCache.h"

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace engine {
namespace {
TextureCache* instance = nullptr;
} // namespace

TextureCache* TextureCache::getInstance() {
    if (!instance) instance = new TextureCache();
    return instance;
}

// Drops the map's references too; a later getInstance starts with an empty cache.
void TextureCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    // The key is the name as given, looked up before any path is resolved: a hit reads no file,
    // and a texture put under that name wins over the file.
    if (auto found = _textures.find(name); found != _textures.end()) return found->second.get();
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(name);
    if (fullPath.empty()) {
        logMissingAsset("picture", name);
        return nullptr;
    }
    // Not cached on failure: the file may appear later (a download), and the log line names it each time.
    RefPtr<Texture2D> texture = Texture2D::createFromFile(fullPath);
    if (!texture) return nullptr;
    _textures.emplace(name, texture);
    return texture.get();
}

Texture2D* TextureCache::addOutsideImage(const std::string& fullPath) {
    if (auto found = _textures.find(fullPath); found != _textures.end()) return found->second.get();
    RefPtr<Texture2D> texture = Texture2D::createFromOutsideFile(fullPath);
    if (texture) _textures.emplace(fullPath, texture);
    return texture.get();
}

void TextureCache::putTexture(const std::string& name, const RefPtr<Texture2D>& texture) {
    // Null is ignored and leaves an earlier entry in place.
    if (texture) _textures[name] = texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& name) {
    _textures.erase(name);
}

// Compares addresses and erases every entry holding the texture, whatever its key; the caller's
// pointer may dangle afterwards.
void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

// A texture without pixels at the moment adds 0; one with a pitch of 4096 bytes and 512 rows adds
// 2097152.
size_t TextureCache::decodedBytes() const {
    size_t bytes = 0;
    for (const auto& [name, texture] : _textures)
        bytes += texture->decodedBytes();
    return bytes;
}

void TextureCache::removeAllTextures() {
    _textures.clear();
}

} // namespace engine
