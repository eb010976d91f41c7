#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// Where a picture is fully opaque, exactly: per row, the runs of pixels whose alpha is 255. A rectangle
// made only of such pixels looks the same copied as blended, and hides whatever lies under it.
class OpaqueRuns {
  public:
    // Knows of no opaque pixel.
    OpaqueRuns() = default;
    // Read from the pixels; a layout it cannot read counts as not opaque anywhere.
    explicit OpaqueRuns(const SDL_Surface* surface);

    // Whether every pixel of the rectangle (in the picture's pixels) is opaque; false for an empty one or
    // one that reaches outside the picture. Asked every frame for the same few rectangles, it remembers
    // its answers.
    bool covers(const SDL_Rect& pixels) const;

  private:
    struct Run {
        uint16_t begin, end;
    };

    void addRow(const uint32_t* pixels, uint32_t alphaMask);
    bool scan(const SDL_Rect& pixels) const;

    int _width = 0, _height = 0;
    // Row y's runs, left to right, are _runs[_rowStarts[y]] up to _runs[_rowStarts[y + 1]].
    std::vector<uint32_t> _rowStarts;
    std::vector<Run> _runs;
    // By the rectangle's four sides, 16 bits each.
    mutable std::unordered_map<uint64_t, bool> _answers;
};

} // namespace engine
