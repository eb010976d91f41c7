#include "support/BadPictures.h"

#include "support/TestHttpServer.h"

#include <SDL2/SDL_image.h>

#include <vector>

namespace test {

std::string pngOfSides(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    std::vector<char> buffer(static_cast<size_t>(width) * static_cast<size_t>(height) * 4 + 4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(surface, out, 0);
    auto size = static_cast<size_t>(SDL_RWtell(out));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return {buffer.data(), size};
}

std::vector<BadPicture> badPictures() {
    const std::string png = tinyPng();
    std::string damaged = png;
    // The pixel data's first bytes (past the IDAT chunk's length and type) scrambled.
    for (size_t i = 41; i < 47; ++i)
        damaged[i] = '\x55';
    return {
        {"Empty", "", false},
        {"HtmlPage",
         "<!DOCTYPE html><html><head><title>Busy</title></head><body>Try again later.</body></html>\n",
         false},
        {"CutOffPng", png.substr(0, png.size() - 20), false},
        {"TooWide", pngOfSides(4097, 2), false},
        {"TooHigh", pngOfSides(2, 4097), false},
        {"DamagedPixels", damaged, true},
    };
}

} // namespace test
