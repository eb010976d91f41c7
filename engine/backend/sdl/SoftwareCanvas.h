#pragma once

#include <SDL2/SDL.h>

namespace engine {

// An off-screen RGBA picture with SDL's software renderer on it: frames drawn without a window or a display
// (headless screenshots, pixel tests, the render benchmark).
class SoftwareCanvas {
  public:
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // False (with a log line) when the surface or the renderer could not be made.
    bool valid() const { return _renderer != nullptr; }
    SDL_Renderer* renderer() const { return _renderer; }
    SDL_Surface* surface() const { return _surface; }
    // The pixel as (r, g, b, a); zero outside the canvas.
    SDL_Color pixel(int x, int y) const;

  private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

} // namespace engine
