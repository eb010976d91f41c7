#include "PictureRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

namespace assetgen {
namespace {

// Small, so that what a screen draws over a picture reads first and the name still tells which it is.
constexpr int kLargestPoint = 12;
// Below this the text no longer reads; such pictures stay plain.
constexpr int kSmallestPoint = 7;
// Two lines at this size or more read better than one line smaller.
constexpr int kReadablePoint = 9;
constexpr int kTextMargin = 2;
// Fills darker than this get white names; lighter ones black.
constexpr double kDarkFillLuminance = 140.0;

uint32_t nameHash(const std::string& name) {
    uint32_t hash = 2166136261u; // FNV-1a: stable across compilers, unlike std::hash
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

float hueChannel(float p, float q, float t) {
    if (t < 0.0f) t += 1.0f;
    if (t > 1.0f) t -= 1.0f;
    if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
    if (t < 0.5f) return q;
    if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

Uint32 mapColour(const SDL_Surface* surface, Colour colour) {
    return SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, 255);
}

// SDL's blend leaves an alpha of 254 under the edges of the letters; the picture is opaque, as the filled
// pictures it stands for are, so that a renderer may copy it rather than blend it.
void keepOpaque(SDL_Surface* target, const SDL_Rect& rect) {
    const Uint32 alpha = target->format->Amask;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        for (int x = rect.x; x < rect.x + rect.w; ++x)
            row[x] |= alpha;
    }
}
} // namespace

Colour placeholderColour(const std::string& name) {
    uint32_t hash = nameHash(name);
    float hue = static_cast<float>(hash % 360u) / 360.0f;
    float saturation = 0.45f + static_cast<float>((hash >> 9) % 20u) / 100.0f;
    float lightness = 0.78f + static_cast<float>((hash >> 17) % 8u) / 100.0f;
    float q = lightness + saturation - lightness * saturation;
    float p = 2.0f * lightness - q;
    return {toByte(hueChannel(p, q, hue + 1.0f / 3.0f)), toByte(hueChannel(p, q, hue)),
            toByte(hueChannel(p, q, hue - 1.0f / 3.0f))};
}

Colour labelColour(Colour fill) {
    double luminance = 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b;
    return luminance < kDarkFillLuminance ? Colour{255, 255, 255} : Colour{0, 0, 0};
}

Colour borderColour(Colour fill) {
    auto darker = [](uint8_t channel) { return static_cast<uint8_t>(channel * 6 / 10); };
    return {darker(fill.r), darker(fill.g), darker(fill.b)};
}

std::string pictureLabel(const std::string& name) {
    size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

PictureRenderer::~PictureRenderer() {
    if (_font) {
        TTF_CloseFont(_font);
        TTF_Quit();
    }
}

bool PictureRenderer::open(const std::string& fontPath, std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    _font = TTF_OpenFont(fontPath.c_str(), kLargestPoint);
    if (!_font) {
        error = "cannot open the label font " + fontPath + ": " + TTF_GetError();
        TTF_Quit();
        return false;
    }
    return true;
}

void PictureRenderer::draw(SDL_Surface* target, const SDL_Rect& rect, const PictureEntry& picture) {
    Colour fill = picture.colour.value_or(placeholderColour(picture.name));
    SDL_FillRect(target, &rect, mapColour(target, borderColour(fill)));
    SDL_Rect inner{rect.x + kBorderWidth, rect.y + kBorderWidth, rect.w - 2 * kBorderWidth,
                   rect.h - 2 * kBorderWidth};
    if (inner.w <= 0 || inner.h <= 0) return;
    SDL_FillRect(target, &inner, mapColour(target, fill));

    int roomWidth = std::min(inner.w, picture.nameWidth.value_or(rect.w) - kBorderWidth) - 2 * kTextMargin;
    int roomHeight = inner.h - 2 * kTextMargin;
    // Written as large as it would be on a picture drawn at its size, where the screen draws it smaller.
    const auto scaled = [&](int point) { return static_cast<int>(std::lround(point / picture.shownScale)); };
    SDL_Surface* label = renderLabel(pictureLabel(picture.name), scaled(kLargestPoint),
                                     scaled(kReadablePoint), roomWidth, roomHeight, labelColour(fill));
    if (!label) return;
    // The top-left corner of the picture as it is seen: the atlas keeps pictures upright.
    SDL_Rect place{inner.x + kTextMargin, inner.y + kTextMargin, label->w, label->h};
    SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(label, nullptr, target, &place);
    SDL_FreeSurface(label);
    keepOpaque(target, place);
}

namespace {

std::vector<std::string> labelLayouts(const std::string& label) {
    std::vector<std::string> layouts{label};
    // A name too long for a narrow button goes on two lines, broken where a word of it starts.
    size_t best = 0;
    size_t bestLonger = label.size();
    for (size_t at = 1; at < label.size(); ++at) {
        bool wordStart = std::isupper(static_cast<unsigned char>(label[at])) || label[at] == '.' ||
                         label[at] == '_' || label[at] == '-';
        size_t longer = std::max(at, label.size() - at);
        if (wordStart && longer < bestLonger) {
            best = at;
            bestLonger = longer;
        }
    }
    if (best > 0) layouts.push_back(label.substr(0, best) + "\n" + label.substr(best));
    return layouts;
}

std::vector<std::string> linesOf(const std::string& layout) {
    std::vector<std::string> lines;
    std::istringstream split(layout);
    for (std::string line; std::getline(split, line);)
        lines.push_back(line);
    return lines;
}

// Whether the lines fit the room at that point size; none when the font fails.
std::optional<bool> fits(TTF_Font* font, const std::vector<std::string>& lines, int point, int width,
                         int height) {
    if (TTF_SetFontSize(font, point) != 0) return std::nullopt;
    int widest = 0;
    for (const std::string& line : lines) {
        int lineWidth = 0;
        if (TTF_SizeUTF8(font, line.c_str(), &lineWidth, nullptr) != 0) return std::nullopt;
        widest = std::max(widest, lineWidth);
    }
    return widest <= width && TTF_FontLineSkip(font) * static_cast<int>(lines.size()) <= height;
}

} // namespace

SDL_Surface* PictureRenderer::renderLabel(const std::string& text, int largest, int smallest, int width,
                                          int height, Colour colour) {
    if (!_font || text.empty()) return nullptr;
    std::lock_guard<std::mutex> lock(_fontMutex);
    std::vector<std::pair<std::string, std::vector<std::string>>> layouts;
    for (const std::string& layout : labelLayouts(text))
        layouts.emplace_back(layout, linesOf(layout));
    // A size that reads where the picture is drawn comes first, even on two lines; then any that fits.
    for (int floor : {smallest, kSmallestPoint})
        for (const auto& [layout, lines] : layouts)
            for (int point = largest; point >= floor; --point) {
                std::optional<bool> fit = fits(_font, lines, point, width, height);
                if (!fit) return nullptr;
                // Wrapping only at the line breaks: a length of 0 never wraps inside a line.
                if (*fit)
                    return TTF_RenderUTF8_Blended_Wrapped(_font, layout.c_str(),
                                                          SDL_Color{colour.r, colour.g, colour.b, 255}, 0);
            }
    return nullptr;
}

} // namespace assetgen
