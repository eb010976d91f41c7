/*
 * Packs pictures into one atlas page by placing them on horizontal shelves, tallest first.
 * layoutAtlas sorts indices once, has shelfPack try each doubling page width up to maxSide, and
 * keeps the smallest page; it returns nullopt when no width works.
 */
#include "AtlasLayout.h"

#include <algorithm>
#include <numeric>

namespace assetgen {
namespace {

// Small enough for an empty pack, large enough that no page is a sliver.
constexpr int kMinSide = 16;

// Doubles from kMinSide, so 5 gives 16 and 17 gives 32.
int nextPowerOfTwo(int value) {
    int side = kMinSide;
    while (side < value)
        side *= 2;
    return side;
}

std::optional<AtlasLayout> shelfPack(const std::vector<PictureSize>& sizes, const std::vector<size_t>& order,
                                     int pageWidth, int maxSide) {
    AtlasLayout layout{pageWidth, 0, std::vector<AtlasRect>(sizes.size())};
    int x = kAtlasPadding;
    int y = kAtlasPadding;
    int shelfHeight = 0;
    for (size_t index : order) {
        const PictureSize& size = sizes[index];
        // Guarantees that a picture fits on an empty shelf, so the wrap below needs to happen at
        // most once per picture.
        if (size.width + 2 * kAtlasPadding > pageWidth) return std::nullopt;
        if (x + size.width + kAtlasPadding > pageWidth) {
            y += shelfHeight + kAtlasPadding;
            x = kAtlasPadding;
            shelfHeight = 0;
        }
        // Stored under the input index, so rects line up with sizes whatever the packing order.
        layout.rects[index] = {x, y, size.width, size.height};
        x += size.width + kAtlasPadding;
        shelfHeight = std::max(shelfHeight, size.height);
    }
    int usedHeight = y + shelfHeight + kAtlasPadding;
    if (usedHeight > maxSide) return std::nullopt;
    // The cap matters when maxSide is not a power of two: 600 used rows with a maxSide of 1000
    // give 1000, not 1024.
    layout.height = std::min(nextPowerOfTwo(usedHeight), maxSide);
    return layout;
}

} // namespace

std::optional<AtlasLayout> layoutAtlas(const std::vector<PictureSize>& sizes, int maxSide) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // With heights descending, a shelf's first picture sets its height; equal sizes keep their
    // input order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });

    std::optional<AtlasLayout> best;
    for (int pageWidth = kMinSide; pageWidth <= maxSide; pageWidth *= 2) {
        std::optional<AtlasLayout> layout = shelfPack(sizes, order, pageWidth, maxSide);
        if (!layout) continue;
        long long area = static_cast<long long>(layout->width) * layout->height;
        // Equal areas go to the page with the shorter long side: 32 x 32 replaces 16 x 64, and 64
        // x 16 then does not replace it.
        bool better = !best || area < static_cast<long long>(best->width) * best->height ||
                      (area == static_cast<long long>(best->width) * best->height &&
                       std::max(layout->width, layout->height) < std::max(best->width, best->height));
        if (better) best = std::move(layout);
    }
    return best;
}

} // namespace assetgen
