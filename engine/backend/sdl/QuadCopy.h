#pragma once

#include <SDL2/SDL.h>

#include <optional>

namespace engine {

class StretchScratch;

// A textured quad that is a whole rectangle of its texture laid out as a rectangle on the screen, in one
// colour: SDL's software renderer draws a turned or stretched one far faster as a copy than as triangles.
struct QuadCopy {
    SDL_Rect source{};
    SDL_FRect dest{}; // unturned, centred where the quad's centre is
    double angle = 0; // degrees, clockwise on the screen
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};

    // The copy that draws these four corners (in order round the quad), if there is one.
    static std::optional<QuadCopy> of(const SDL_Vertex corners[4], int textureWidth, int textureHeight);

    bool turned() const { return angle != 0; }
    // Drawn at its size, unturned and unmirrored: SDL's own path for the two triangles is as fast.
    bool plain() const;

    // Draws it with the blend; an unturned blended one, or an unblended one cut by the clip, is stretched
    // into the scratch first. False when it could not (no scratch for its size): then draw the triangles.
    // Unblended is for opaque pictures at full opacity only.
    bool draw(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
              StretchScratch* scratch) const;
};

} // namespace engine
