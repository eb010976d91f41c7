#pragma once

#include <SDL2/SDL.h>

namespace engine {

// A target texture that a picture is stretched into without blending before it is blended unstretched:
// SDL's software renderer blends a stretched copy pixel by pixel through its slowest path, while a plain
// stretch and a plain blend each take a fast one. It grows to the largest size asked for, up to the
// renderer's output.
class StretchScratch {
  public:
    explicit StretchScratch(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~StretchScratch();
    StretchScratch(const StretchScratch&) = delete;
    StretchScratch& operator=(const StretchScratch&) = delete;

    // A texture of at least w x h pixels; null when the renderer has no targets or it would be larger than
    // the output.
    SDL_Texture* atLeast(int w, int h);
    size_t bytes() const;

  private:
    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0;
    bool _unsupported = false;
};

} // namespace engine
