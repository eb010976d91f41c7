#pragma once

#include "backend/sdl/OpaqueRuns.h"
#include "base/Ref.h"

#include <functional>
#include <map>

namespace engine {

class Texture2D;

// The renderer's copy of each picture, uploaded on first draw and kept while the picture lives.
class TextureUploadCache {
  public:
    explicit TextureUploadCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextureUploadCache();
    TextureUploadCache(const TextureUploadCache&) = delete;
    TextureUploadCache& operator=(const TextureUploadCache&) = delete;

    // Null when the picture cannot be decoded (logged once by the picture) or uploaded (logged once here).
    SDL_Texture* get(Texture2D* texture);
    // Whether the picture's uploaded copy is fully opaque over the rectangle (in its pixels); false for a
    // picture not uploaded.
    bool opaqueWithin(const Texture2D* texture, const SDL_Rect& pixels) const;
    // Frees the copies of pictures that are gone.
    void sweep();
    void clear();
    size_t size() const { return _entries.size(); }
    // Pixel bytes of the copies held.
    size_t bytes() const;
    // Copies made so far: a new one may take the address of one that went.
    unsigned long long made() const { return _made; }
    // Called with each texture just before it is freed.
    void setGoneListener(std::function<void(SDL_Texture*)> listener) { _gone = std::move(listener); }

  private:
    struct Entry {
        WeakPtr<Texture2D> owner;
        SDL_Texture* uploaded = nullptr;
        size_t bytes = 0;
        OpaqueRuns opaque;
    };

    void destroy(SDL_Texture* uploaded);

    SDL_Renderer* _renderer;
    std::map<const Texture2D*, Entry> _entries;
    unsigned long long _made = 0;
    std::function<void(SDL_Texture*)> _gone;
};

} // namespace engine
