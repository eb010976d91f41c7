/*
 * Keeps one render target texture and hands it out again while it is large enough, replacing it
 * with a larger one on demand. Requests beyond the output size get null, but smaller ones can
 * still succeed later; a renderer without targets or a failed creation ends all further attempts.
 */
#include "backend/sdl/StretchScratch.h"

#include "base/Log.h"

#include <algorithm>

namespace engine {
namespace {
// Grown in steps, so that a sprite whose scale moves does not make a texture every frame.
constexpr int STEP = 128;

int roundUp(int value, int limit) {
    // With a limit of 800, 130 becomes 256; with a limit of 200 it becomes 200.
    return std::min(limit, (value + STEP - 1) / STEP * STEP);
}
} // namespace

StretchScratch::~StretchScratch() {
    if (_texture) SDL_DestroyTexture(_texture);
}

SDL_Texture* StretchScratch::atLeast(int w, int h) {
    if (_unsupported || w <= 0 || h <= 0) return nullptr;
    if (_texture && w <= _width && h <= _height) return _texture;
    if (!SDL_RenderTargetSupported(_renderer)) {
        _unsupported = true;
        return nullptr;
    }
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(_renderer, &outW, &outH);
    if (w > outW || h > outH) return nullptr;
    const int newW = roundUp(std::max(w, _width), outW), newH = roundUp(std::max(h, _height), outH);
    SDL_Texture* grown =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, newW, newH);
    if (!grown) {
        logWarn("renderer: no texture to stretch pictures in: %s", SDL_GetError());
        _unsupported = true;
        return nullptr;
    }
    // The old texture goes only once its replacement exists, and pointers from earlier calls end
    // here.
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = grown;
    _width = newW;
    _height = newH;
    return _texture;
}

size_t StretchScratch::bytes() const {
    return _texture ? static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4 : 0;
}

} // namespace engine
