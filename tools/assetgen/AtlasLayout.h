#pragma once

#include <optional>
#include <vector>

namespace assetgen {

struct PictureSize {
    int width = 0;
    int height = 0;
};

struct AtlasRect {
    int x = 0;
    int y = 0; // from the top of the page
    int width = 0;
    int height = 0;
};

struct AtlasLayout {
    int width = 0;
    int height = 0;
    std::vector<AtlasRect> rects; // in the order of the sizes given
};

inline constexpr int kAtlasPadding = 2;

// Shelf packing onto one page with power-of-two sides: tallest pictures first, rows left to right, a
// padding around and between pictures. Tries every page width and keeps the smallest page; none when
// nothing up to maxSide holds them all.
std::optional<AtlasLayout> layoutAtlas(const std::vector<PictureSize>& sizes, int maxSide);

} // namespace assetgen
