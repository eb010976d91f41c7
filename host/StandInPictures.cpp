/*
 * Paints a card with a face pixel by pixel and encodes it as a PNG in memory. Each pixel starts
 * with a vertical gradient of the given colour and may then be overwritten by the face, the eyes
 * and the smile, so the order of the tests is the order of painting.
 */
#include "StandInPictures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <vector>

namespace {
// Scales the three channels separately. The clamp matters above a factor of 1: 0xff times 1.1 is
// about 280, which would spill into the next channel if it were not held at 255.
uint32_t shade(uint32_t rgb, float factor) {
    auto channel = [&](int shift) {
        float c = static_cast<float>((rgb >> shift) & 0xff) * factor;
        return static_cast<uint32_t>(std::clamp(c, 0.f, 255.f)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

bool inCircle(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}
} // namespace

std::string placeholderPng(int width, int height, uint32_t rgb) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // All parts of the face scale with r: a 640 by 480 card gets a radius of 144 around (320,
    // 240).
    const float r = std::min(w, h) * 0.3f, cx = w * 0.5f, cy = h * 0.5f;
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            uint32_t colour = shade(rgb, 1.1f - 0.4f * fy / h); // lighter at the top
            if (inCircle(fx, fy, cx, cy, r)) colour = 0xfff4d6;
            if (inCircle(fx, fy, cx - r * 0.35f, cy - r * 0.2f, r * 0.12f) ||
                inCircle(fx, fy, cx + r * 0.35f, cy - r * 0.2f, r * 0.12f))
                colour = 0x302020;
            // Inside one circle but outside the same circle raised by 0.15 r. With r = 30 and cy =
            // 50 the lower edges are at 71 and 66.5, which leaves a strip 4.5 pixels high in the
            // middle.
            if (inCircle(fx, fy, cx, cy + r * 0.2f, r * 0.5f) &&
                !inCircle(fx, fy, cx, cy + r * 0.05f, r * 0.5f))
                colour = 0xc03030; // the smile: a crescent under the eyes
            // Rows are stepped by pitch because a surface may pad them. The RGBA32 format means
            // bytes in the order red, green, blue, alpha on either byte order.
            uint8_t* p = pixels + y * surface->pitch + x * 4;
            p[0] = static_cast<uint8_t>(colour >> 16);
            p[1] = static_cast<uint8_t>(colour >> 8);
            p[2] = static_cast<uint8_t>(colour);
            p[3] = 255;
        }
    }
    // A PNG is never larger than its raw pixels by more than its headers.
    std::vector<char> buffer(static_cast<size_t>(width) * height * 4 + 4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::string png;
    // The 0 keeps the stream open after saving, so its position can be read as the length of the
    // PNG.
    if (out && IMG_SavePNG_RW(surface, out, 0) == 0)
        png.assign(buffer.data(), static_cast<size_t>(SDL_RWtell(out)));
    // This closes just the stream; the memory behind it belongs to the vector.
    if (out) SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return png;
}
