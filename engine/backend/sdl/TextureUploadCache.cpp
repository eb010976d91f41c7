/*
 * Keeps one SDL texture for each picture, keyed by the picture's address and guarded by a weak
 * pointer. get() returns the held texture or uploads the surface, recording its size and opaque
 * areas on the way; opaqueWithin() later answers from that record. sweep() and clear() free
 * textures through destroy(), which calls the listener first.
 */
#include "backend/sdl/TextureUploadCache.h"

#include "base/Log.h"
#include "scene/Texture2D.h"

#include <SDL2/SDL.h>

namespace engine {

TextureUploadCache::~TextureUploadCache() {
    clear();
}

SDL_Texture* TextureUploadCache::get(Texture2D* texture) {
    if (!texture) return nullptr;
    auto it = _entries.find(texture);
    // A new picture can take the address of one that is gone: the weak pointer tells them apart.
    if (it != _entries.end() && it->second.owner.get() == texture) return it->second.uploaded;
    // Here the entry's picture has gone and a new one has its address, so the old texture is freed
    // before the upload.
    if (it != _entries.end()) {
        destroy(it->second.uploaded);
        _entries.erase(it);
    }
    SDL_Surface* surface = texture->getSurface();
    // Drawn as nothing until its pixels come, then uploaded.
    if (!surface && texture->isDecoding()) return nullptr;
    Entry entry{texture, nullptr, 0, {}};
    if (surface) {
        entry.uploaded = SDL_CreateTextureFromSurface(_renderer, surface);
        // Counted before the result is checked, so a failed upload counts as well.
        ++_made;
        if (entry.uploaded) {
            SDL_SetTextureBlendMode(entry.uploaded, SDL_BLENDMODE_BLEND);
            // Counted at four bytes a pixel whatever the surface's own format: 100 x 50 gives
            // 20000.
            entry.bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
            entry.opaque = OpaqueRuns(surface);
            // Comes last, after the upload and OpaqueRuns have both read the surface.
            texture->releasePixels();
        } else
            logWarn("renderer: cannot upload %s: %s", texture->getPath().c_str(), SDL_GetError());
    }
    SDL_Texture* uploaded = entry.uploaded;
    // Stored even with a null texture, so a later get() for the same living picture returns null
    // without another attempt.
    _entries[texture] = std::move(entry);
    return uploaded;
}

bool TextureUploadCache::opaqueWithin(const Texture2D* texture, const SDL_Rect& pixels) const {
    auto it = _entries.find(texture);
    return it != _entries.end() && it->second.owner.get() == texture && it->second.uploaded &&
           it->second.opaque.covers(pixels);
}

void TextureUploadCache::destroy(SDL_Texture* uploaded) {
    if (!uploaded) return;
    // The listener runs while the pointer is still a valid texture.
    if (_gone) _gone(uploaded);
    SDL_DestroyTexture(uploaded);
}

size_t TextureUploadCache::bytes() const {
    size_t total = 0;
    for (const auto& [key, entry] : _entries)
        total += entry.bytes;
    return total;
}

void TextureUploadCache::sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.owner) {
            ++it;
            continue;
        }
        destroy(it->second.uploaded);
        it = _entries.erase(it);
    }
}

void TextureUploadCache::clear() {
    for (auto& [key, entry] : _entries)
        destroy(entry.uploaded);
    _entries.clear();
}

} // namespace engine
