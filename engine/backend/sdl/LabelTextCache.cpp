#include "backend/sdl/LabelTextCache.h"

#include "base/Log.h"
#include "scene/FontCache.h"
#include "scene/Label.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace engine {
namespace {
// Labels hidden for this many frames give their textures back; showing them again re-renders them.
constexpr unsigned long long IDLE_FRAMES = 120;

SDL_Color toSdl(const Color4B& c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

// The glyphs in the text colour over the same glyphs grown by the outline, in one surface.
SDL_Surface* renderLine(TTF_Font* font, const std::string& text, const Label& label) {
    const int outline = label.getOutlineSize();
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), toSdl(label.getTextColor()));
    if (!glyphs || outline <= 0) return glyphs;
    // The font is shared by every label of that size: its outline goes back to none at once.
    TTF_SetFontOutline(font, outline);
    SDL_Surface* border = TTF_RenderUTF8_Blended(font, text.c_str(), toSdl(label.getOutlineColor()));
    TTF_SetFontOutline(font, 0);
    if (!border) return glyphs;
    SDL_Rect at{outline, outline, glyphs->w, glyphs->h};
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(glyphs, nullptr, border, &at);
    SDL_FreeSurface(glyphs);
    return border;
}
} // namespace

LabelTextCache::~LabelTextCache() {
    for (auto& [key, entry] : _entries)
        release(entry);
}

std::string LabelTextCache::signatureOf(const Label& label) {
    const Color4B& t = label.getTextColor();
    const Color4B& o = label.getOutlineColor();
    std::string signature = label.getFontFullPath() + '\n' + std::to_string(label.getFontPointSize()) + '\n' +
                            std::to_string(label.getOutlineSize()) + '\n';
    for (uint8_t byte : {t.r, t.g, t.b, t.a, o.r, o.g, o.b, o.a})
        signature += std::to_string(byte) + ',';
    for (const Label::Line& line : label.getLines())
        signature += '\n' + line.text;
    return signature;
}

void LabelTextCache::release(Entry& entry) {
    for (LineTexture& line : entry.lines) {
        if (!line.texture) continue;
        if (_gone) _gone(line.texture);
        SDL_DestroyTexture(line.texture);
    }
    entry.lines.clear();
}

void LabelTextCache::build(Label& label, Entry& entry) {
    release(entry);
    if (label.getFontFullPath().empty()) return;
    TTF_Font* font = FontCache::getInstance()->getFont(label.getFontFullPath(), label.getFontPointSize());
    if (!font) return;
    const auto outline = static_cast<float>(label.getOutlineSize());
    for (const Label::Line& line : label.getLines()) {
        if (line.text.empty()) continue;
        SDL_Surface* surface = renderLine(font, line.text, label);
        if (!surface) {
            logWarn("renderer: cannot render the text \"%s\": %s", line.text.c_str(), TTF_GetError());
            continue;
        }
        // In the pictures' own format: the software renderer blends and stretches between equal formats on
        // its fast paths only.
        if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
            if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)) {
                SDL_FreeSurface(surface);
                surface = converted;
            }
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
        ++_made;
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            entry.lines.push_back({texture, line.x - outline, line.y - outline,
                                   static_cast<float>(surface->w), static_cast<float>(surface->h)});
        }
        SDL_FreeSurface(surface);
    }
}

const std::vector<LabelTextCache::LineTexture>& LabelTextCache::linesFor(Label* label) {
    Entry& entry = _entries[label];
    if (entry.owner.get() != label) {
        // A new label at the address of one that is gone.
        release(entry);
        entry.signature.clear();
        entry.owner = label;
    }
    std::string signature = signatureOf(*label);
    if (signature != entry.signature) {
        build(*label, entry);
        entry.signature = std::move(signature);
    }
    entry.lastDrawn = _frame + 1;
    return entry.lines;
}

void LabelTextCache::endFrame() {
    ++_frame;
    for (auto it = _entries.begin(); it != _entries.end();) {
        Entry& entry = it->second;
        if (entry.owner && entry.lastDrawn + IDLE_FRAMES > _frame) {
            ++it;
            continue;
        }
        release(entry);
        it = _entries.erase(it);
    }
}

} // namespace engine
