/*
 * Keeps the unchanged start of a scene's batch list drawn in a render target, so a frame need only
 * draw the batches after it. Each update() compares the new batch hashes with those of the
 * previous call, drops the held part when it no longer matches, and draws any newly stable batches
 * on top of what the texture has. The caller copies the texture and draws the batches from the
 * returned count on. The hashes, held count and texture list must change together: release() and
 * forget() reset all three.
 */
#include "backend/sdl/SceneLayerCache.h"

#include "base/Log.h"

#include <algorithm>

namespace engine {
namespace {
// Frames without a change in the cached part before it may grow over a part that changed.
constexpr int CALM_FRAMES = 60;

// Counts equal hashes from the front and stops at the first difference: previous 5, 6, 7 against
// 5, 6, 9, 7 gives 2. Later matches do not count, since batches are drawn over one another in
// order.
size_t sameStart(const std::vector<uint64_t>& previous, const std::vector<GeometryBatch::Recorded>& batches) {
    size_t same = 0;
    while (same < previous.size() && same < batches.size() && previous[same] == batches[same].hash)
        ++same;
    return same;
}
} // namespace

SceneLayerCache::~SceneLayerCache() {
    release();
}

void SceneLayerCache::release() {
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _held = 0;
    _previous.clear();
    _heldTextures.clear();
}

void SceneLayerCache::forget(SDL_Texture* gone) {
    // A texture the held part never drew from changes nothing. Otherwise the target itself is kept
    // for reuse, but with the hashes gone the next update() finds nothing the same, and caching
    // starts again on the one after.
    if (std::find(_heldTextures.begin(), _heldTextures.end(), gone) == _heldTextures.end()) return;
    _held = 0;
    _heldTextures.clear();
    _previous.clear();
}

void SceneLayerCache::swap(SceneLayerCache& other) noexcept {
    // The renderer and scratch pointers stay where they are, so both caches must have been built
    // on the same renderer.
    std::swap(_texture, other._texture);
    std::swap(_width, other._width);
    std::swap(_height, other._height);
    std::swap(_viewport, other._viewport);
    std::swap(_held, other._held);
    std::swap(_heldHash, other._heldHash);
    _heldTextures.swap(other._heldTextures);
    _previous.swap(other._previous);
    std::swap(_ceiling, other._ceiling);
    std::swap(_calmFrames, other._calmFrames);
}

bool SceneLayerCache::holds(const std::vector<GeometryBatch::Recorded>& batches,
                            const SDL_Rect& viewport) const {
    return _texture && _held > 0 && _held <= batches.size() && batches[_held - 1].hash == _heldHash &&
           SDL_RectEquals(&viewport, &_viewport);
}

bool SceneLayerCache::prepareTexture(const SDL_Rect& viewport) {
    if (!SDL_RenderTargetSupported(_renderer)) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    // The texture must match the output pixel for pixel, so a resized output starts over with a
    // new one.
    if (_texture && (w != _width || h != _height)) release();
    if (!_texture) {
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!_texture) {
            logWarn("renderer: no texture to keep a scene in: %s", SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
        _width = w;
        _height = h;
    }
    _viewport = viewport;
    return true;
}

size_t SceneLayerCache::update(const std::vector<GeometryBatch::Recorded>& batches, const SDL_Rect& viewport,
                               const SDL_Rect& clip) {
    size_t same = sameStart(_previous, batches);
    bool holding = holds(batches, viewport);
    if (_held > 0 && !holding && same > 0) {
        // Part of what was cached changed (not the whole drawing): it may change again, so for a while
        // the cache stops where this frame first differs from the last.
        _ceiling = same;
        // If 10 batches were held and the fifth changed, the ceiling becomes 4, and the 60th
        // update after this without another such change lifts it.
        _calmFrames = 0;
    } else if (++_calmFrames >= CALM_FRAMES) {
        _ceiling = SIZE_MAX;
    }
    if (!holding) _held = 0;
    same = std::min(same, _ceiling);
    // Stored before the early return below, so the next call compares with this frame even when
    // nothing is drawn into the texture.
    _previous.resize(batches.size());
    for (size_t i = 0; i < batches.size(); ++i)
        _previous[i] = batches[i].hash;
    if (same <= _held || !prepareTexture(viewport)) return _texture ? _held : 0;

    // Draw what stayed the same since the last frame into the texture, after what it already holds.
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, _texture);
    // The clip goes with the current target, so it is set after the switch.
    SDL_RenderSetClipRect(_renderer, &_viewport);
    // Clearing is for an empty texture; when more batches are added, the earlier ones must stay
    // underneath.
    if (_held == 0) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    GeometryBatch drawer(_renderer, _scratch);
    if (_held == 0) _heldTextures.clear();
    for (size_t i = _held; i < same; ++i) {
        drawer.add(batches[i]);
        if (std::find(_heldTextures.begin(), _heldTextures.end(), batches[i].texture) == _heldTextures.end())
            _heldTextures.push_back(batches[i].texture);
    }
    // Must come before the target is put back, or pending geometry would land in the caller's
    // target.
    drawer.flush();
    SDL_SetRenderTarget(_renderer, target);
    SDL_RenderSetClipRect(_renderer, &clip);
    _held = same;
    _heldHash = batches[same - 1].hash;
    return _held;
}

} // namespace engine
