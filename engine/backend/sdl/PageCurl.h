#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace engine {

// The turning page as a grid over its picture, rolled up from its bottom right corner round a cone whose
// axis is a line that sweeps across the page to beyond its top left corner. Seen from above, the part still
// lying flat shows the page's picture, the lifted part its back, shaded by how steep the paper stands there.
// The mesh is in pixels of the page's rectangle (origin top left, y down) and texture coordinates of the
// whole picture; the caller moves it to where the page is drawn.
struct PageCurlMesh {
    // The picture where it still lies flat: one rectangle a grid row, unstretched, so that the software
    // renderer copies it as a plain blit.
    std::vector<SDL_Vertex> flat;
    std::vector<int> flatIndices;
    // The picture where it starts to lift (still facing up), darkened as it tilts.
    std::vector<SDL_Vertex> lifting;
    std::vector<int> liftingIndices;
    // The page's back, one colour a triangle, lowest first so that the paper on top is drawn last.
    std::vector<SDL_Vertex> back;
    std::vector<int> backIndices;
    // In the page's own pixels, before bending (a negative width when empty): where the paper has left its
    // place, so that the page below shows, and the part of the picture that the mesh still shows.
    SDL_FRect lifted{0, 0, -1, 0};
    SDL_FRect pictureUsed{0, 0, -1, 0};

    // Empties it, keeping the room its lists have.
    void clear();
};

namespace PageCurl {

// Columns and rows of the grid.
constexpr int COLUMNS = 64;
constexpr int ROWS = 48;

// The page of the given size at the given share of its turn: 0 lies flat and whole, 1 has rolled off the
// page completely.
PageCurlMesh build(float width, float height, float turned);
// The same into a mesh kept from frame to frame.
void build(float width, float height, float turned, PageCurlMesh& mesh);

} // namespace PageCurl

} // namespace engine
