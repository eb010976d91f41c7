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

std::string jpegOfSides(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 40, 40));
    std::vector<char> buffer(static_cast<size_t>(width) * static_cast<size_t>(height) * 3 + 4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SaveJPG_RW(surface, out, 0, 90);
    auto size = static_cast<size_t>(SDL_RWtell(out));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return {buffer.data(), size};
}

std::string gifOfSides(int width, int height) {
    auto side = [](int value) { return std::string{char(value & 0xff), char((value >> 8) & 0xff)}; };
    // A two-colour table, one image of those sides, then a pixel stream that stops after its clear code:
    // the decoder has made the whole picture before it finds out.
    return "GIF89a" + side(width) + side(height) + std::string("\x80\x00\x00\xc8\x28\x28\x00\x00\x00", 9) +
           "," + side(0) + side(0) + side(width) + side(height) + std::string("\x00\x02\x01\x04\x00;", 6);
}

std::string svgOfSides(int width, int height) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) + R"(" height=")" +
           std::to_string(height) + R"("><rect width="100%" height="100%" fill="#c82828"/></svg>)" + "\n";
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
        // Pictures, but in formats the services do not send, whose sides only a decode would find.
        {"Gif", gifOfSides(16, 16), false},
        {"Jpeg", jpegOfSides(16, 16), false},
        {"Svg", svgOfSides(16, 16), false},
    };
}

} // namespace test
