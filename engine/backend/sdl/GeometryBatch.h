#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class StretchScratch;

// Collects triangles that share a texture and a blend mode and hands them to SDL_RenderGeometry in one
// call; a change of either, or flush(), sends what was collected. One call for a run of sprites of the
// same atlas keeps the software renderer on its fast rectangle path and a GPU renderer on one draw.
class GeometryBatch {
  public:
    // A turned or stretched picture quad goes to SDL as a copy, the faster path of its software renderer;
    // a stretched one needs the scratch to be stretched in first (without one it stays triangles).
    explicit GeometryBatch(SDL_Renderer* renderer, StretchScratch* scratch = nullptr)
        : _renderer(renderer), _scratch(scratch) {}

    // Corners in window pixels and texture coordinates (0 to 1), in order round the quad.
    void addQuad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint corners[4],
                 const SDL_FPoint uvs[4], SDL_Color color);
    void addQuad(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint corners[4],
                 const SDL_FPoint uvs[4], const SDL_Color colors[4]);
    // A convex polygon drawn as a fan from its first vertex.
    void addFan(SDL_Texture* texture, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices);
    void flush();
    size_t callsMade() const { return _calls; }

    // One quad or fan, and a hash of it and of everything before it in the same recording: two
    // recordings with the same hash at a position would draw the same pixels up to there, as long as no
    // texture they name has gone in between (a new one may take its address).
    struct Recorded {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        uint64_t hash = 0;
    };
    // While on, nothing is drawn: each quad or fan is kept instead.
    void startRecording();
    std::vector<Recorded> finishRecording();
    // Batches a recorded quad or fan as it was added.
    void add(const Recorded& recorded);
    // What follows never matches another recording: a texture whose pixels change under it was drawn.
    void breakMatch();

  private:
    void begin(SDL_Texture* texture, SDL_BlendMode blend);
    void drawTriangles(const std::vector<int>& indices);
    void drawWithCopies();

    SDL_Renderer* _renderer;
    StretchScratch* _scratch;
    SDL_Texture* _texture = nullptr;
    SDL_BlendMode _blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    size_t _calls = 0;
    bool _recording = false;
    std::vector<Recorded> _recorded;
    uint64_t _hash = 0, _unmatched = 0;
};

} // namespace engine
