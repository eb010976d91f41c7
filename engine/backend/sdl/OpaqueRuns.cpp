#include "backend/sdl/OpaqueRuns.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {
constexpr size_t MAX_ANSWERS = 256;
} // namespace

OpaqueRuns::OpaqueRuns(const SDL_Surface* surface) {
    if (!surface || !surface->pixels || surface->w <= 0 || surface->h <= 0) return;
    if (surface->format->BytesPerPixel != 4 || surface->w > std::numeric_limits<uint16_t>::max()) return;
    _width = surface->w;
    _height = surface->h;
    _rowStarts.reserve(static_cast<size_t>(_height) + 1);
    _rowStarts.push_back(0);
    // Without an alpha channel every pixel is opaque.
    const uint32_t alphaMask = surface->format->Amask;
    for (int y = 0; y < _height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(y) * surface->pitch);
        addRow(row, alphaMask);
        _rowStarts.push_back(static_cast<uint32_t>(_runs.size()));
    }
    _runs.shrink_to_fit();
}

void OpaqueRuns::addRow(const uint32_t* pixels, uint32_t alphaMask) {
    // Atlases are mostly long stretches of clear padding and opaque pictures: those are crossed a block
    // at a time.
    constexpr int BLOCK = 8;
    auto opaque = [&](int x) { return (pixels[x] & alphaMask) == alphaMask; };
    auto blockClear = [&](int x) {
        uint32_t any = 0;
        for (int i = 0; i < BLOCK; ++i)
            any |= pixels[x + i];
        return (any & alphaMask) == 0;
    };
    auto blockOpaque = [&](int x) {
        uint32_t all = alphaMask;
        for (int i = 0; i < BLOCK; ++i)
            all &= pixels[x + i];
        return all == alphaMask;
    };
    int x = 0;
    while (x < _width) {
        for (;;) {
            while (alphaMask != 0 && x + BLOCK <= _width && blockClear(x))
                x += BLOCK;
            if (x >= _width || opaque(x)) break;
            ++x;
        }
        const int begin = x;
        while (x + BLOCK <= _width && blockOpaque(x))
            x += BLOCK;
        while (x < _width && opaque(x))
            ++x;
        if (x > begin) _runs.push_back({static_cast<uint16_t>(begin), static_cast<uint16_t>(x)});
    }
}

bool OpaqueRuns::covers(const SDL_Rect& pixels) const {
    if (pixels.w <= 0 || pixels.h <= 0 || pixels.x < 0 || pixels.y < 0 || pixels.x + pixels.w > _width ||
        pixels.y + pixels.h > _height)
        return false;
    const uint64_t key = static_cast<uint64_t>(pixels.x) | static_cast<uint64_t>(pixels.y) << 16 |
                         static_cast<uint64_t>(pixels.w) << 32 | static_cast<uint64_t>(pixels.h) << 48;
    if (auto known = _answers.find(key); known != _answers.end()) return known->second;
    // A bar that grows asks for a new rectangle every frame: the answers kept stay few.
    if (_answers.size() >= MAX_ANSWERS) _answers.clear();
    return _answers[key] = scan(pixels);
}

bool OpaqueRuns::scan(const SDL_Rect& pixels) const {
    for (int y = pixels.y; y < pixels.y + pixels.h; ++y) {
        const Run* first = _runs.data() + _rowStarts[static_cast<size_t>(y)];
        const Run* last = _runs.data() + _rowStarts[static_cast<size_t>(y) + 1];
        // The run that starts at or before the rectangle's left edge is the only one that can hold it.
        const Run* after =
            std::upper_bound(first, last, pixels.x, [](int x, const Run& run) { return x < run.begin; });
        if (after == first || (after - 1)->end < pixels.x + pixels.w) return false;
    }
    return true;
}

} // namespace engine
