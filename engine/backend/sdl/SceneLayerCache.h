#pragma once

#include "backend/sdl/GeometryBatch.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class StretchScratch;

// The start of a scene's drawing that stays the same from frame to frame (a background under characters
// that move), kept drawn over opaque black in a texture of the output's size, so that a frame draws only
// what changed on top of a copy of it.
class SceneLayerCache {
  public:
    SceneLayerCache(SDL_Renderer* renderer, StretchScratch* scratch)
        : _renderer(renderer), _scratch(scratch) {}
    ~SceneLayerCache();
    SceneLayerCache(const SceneLayerCache&) = delete;
    SceneLayerCache& operator=(const SceneLayerCache&) = delete;

    // Brings the texture up to date with this frame's batches (drawn within the viewport) and says how
    // many of the first ones it holds; what it drew, it drew into its own texture, and the renderer's target
    // and clip are as they were. None where the renderer has no targets.
    size_t update(const std::vector<GeometryBatch::Recorded>& batches, const SDL_Rect& viewport,
                  const SDL_Rect& clip);
    // The texture that update() filled; null while it holds nothing.
    SDL_Texture* texture() const { return _held > 0 ? _texture : nullptr; }
    // The texture goes (it is made again when needed).
    void release();
    // A texture that is about to be freed: what was drawn from it no longer counts as the same.
    void forget(SDL_Texture* gone);
    // Trades what the two keep, for a scene that moves from one to the other's place.
    void swap(SceneLayerCache& other) noexcept;

  private:
    bool holds(const std::vector<GeometryBatch::Recorded>& batches, const SDL_Rect& viewport) const;
    bool prepareTexture(const SDL_Rect& viewport);

    SDL_Renderer* _renderer;
    StretchScratch* _scratch;
    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0;
    SDL_Rect _viewport{};
    size_t _held = 0;
    uint64_t _heldHash = 0;
    std::vector<SDL_Texture*> _heldTextures;
    // The last frame's hashes, to tell how far this frame draws the same.
    std::vector<uint64_t> _previous;
    // A part that changed after being cached is not cached again for a while: it may change again.
    size_t _ceiling = SIZE_MAX;
    int _calmFrames = 0;
};

} // namespace engine
