/*
 * Pairs a 32-bit surface with a software renderer that draws straight into its memory, so a pixel
 * is read from the surface without a copy back.
 */
#include "backend/sdl/SoftwareCanvas.h"

#include "base/Log.h"

#include <cstring>

namespace engine {

SoftwareCanvas::SoftwareCanvas(int width, int height) {
    if (width <= 0 || height <= 0) {
        logWarn("canvas: no picture of %d x %d", width, height);
        return;
    }
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    // A failed surface leaves the renderer null too, so this one check reports both failures.
    if (!_renderer) logWarn("canvas: no software renderer of %d x %d: %s", width, height, SDL_GetError());
}

SoftwareCanvas::~SoftwareCanvas() {
    // The renderer still points at the surface, so it must go before it.
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

SDL_Color SoftwareCanvas::pixel(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return {0, 0, 0, 0};
    // RGBA32 is the byte order r, g, b, a whatever the machine's endianness.
    const auto* bytes = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

} // namespace engine
