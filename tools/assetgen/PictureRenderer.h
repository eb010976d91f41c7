#pragma once

#include "Manifest.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <mutex>
#include <string>

namespace assetgen {

inline constexpr int kBorderWidth = 2;

// The colour a picture gets when the manifest gives none: a pastel from a hash of the name, light
// enough that black text reads on it, and the same in every run.
Colour placeholderColour(const std::string& name);
Colour borderColour(Colour fill);
// The colour of the name on a picture: black on light fills, white on dark ones.
Colour labelColour(Colour fill);
// The text written on a picture: the last part of its name.
std::string pictureLabel(const std::string& name);

// Draws placeholder pictures: flat colour, darker border, the name small in the top-left corner. Safe to use
// from several threads; the text itself is rendered one at a time because SDL_ttf shares one FreeType
// library.
class PictureRenderer {
  public:
    PictureRenderer() = default;
    ~PictureRenderer();
    PictureRenderer(const PictureRenderer&) = delete;
    PictureRenderer& operator=(const PictureRenderer&) = delete;

    bool open(const std::string& fontPath, std::string& error);
    // Draws into rect of target, which must be an RGBA32 surface.
    void draw(SDL_Surface* target, const SDL_Rect& rect, const PictureEntry& picture);

  private:
    // At the largest point size from largest down that fits, preferring one of at least smallest.
    SDL_Surface* renderLabel(const std::string& text, int largest, int smallest, int width, int height,
                             Colour colour);

    TTF_Font* _font = nullptr;
    std::mutex _fontMutex;
};

} // namespace assetgen
