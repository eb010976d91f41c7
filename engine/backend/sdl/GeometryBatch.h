#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Collects triangles that share a texture and a blend mode and hands them to SDL_RenderGeometry in one
// call; a change of either, or flush(), sends what was collected. One call for a run of sprites of the
// same atlas keeps the software renderer on its fast rectangle path and a GPU renderer on one draw.
class GeometryBatch {
  public:
    explicit GeometryBatch(SDL_Renderer* renderer) : _renderer(renderer) {}

    // Corners in window pixels and texture coordinates (0 to 1), in order round the quad.
    void addQuad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint corners[4],
                 const SDL_FPoint uvs[4], SDL_Color color);
    void addQuad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint corners[4],
                 const SDL_FPoint uvs[4], const SDL_Color colors[4]);
    // A convex polygon drawn as a fan from its first vertex.
    void addFan(SDL_Texture* texture, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices);
    void flush();
    size_t callsMade() const { return _calls; }
    // While on, flush() draws nothing and folds what it would draw into a hash instead: two runs that
    // would draw the same triangles from the same textures give the same value.
    void startFingerprint();
    uint64_t finishFingerprint();

  private:
    void begin(SDL_Texture* texture, SDL_BlendMode blend);

    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    SDL_BlendMode _blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    size_t _calls = 0;
    bool _fingerprinting = false;
    uint64_t _fingerprint = 0;
};

} // namespace engine
