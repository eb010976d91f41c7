/*
 * Keeps one open font per path and size, opened on first request and closed together when the
 * cache is destroyed.
 */
#include "scene/FontCache.h"

#include "base/Log.h"

#include <SDL2/SDL_ttf.h>

namespace engine {
namespace {
FontCache* instance = nullptr;
} // namespace

FontCache* FontCache::getInstance() {
    if (!instance) instance = new FontCache();
    return instance;
}

void FontCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

FontCache::~FontCache() {
    // Fonts are closed first, as SDL_ttf must still be running for that.
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    if (_ttfStarted) TTF_Quit();
}

TTF_Font* FontCache::getFont(const std::string& fullPath, int pointSize) {
    auto key = std::make_pair(fullPath, pointSize);
    // May be a remembered null.
    if (auto found = _fonts.find(key); found != _fonts.end()) return found->second;
    if (!_ttfStarted) {
        if (TTF_Init() != 0) {
            logWarn("cannot start SDL_ttf: %s", TTF_GetError());
            // Not remembered, so the next request tries to start SDL_ttf again.
            return nullptr;
        }
        _ttfStarted = true;
    }
    TTF_Font* font = TTF_OpenFont(fullPath.c_str(), pointSize);
    if (!font) logWarn("cannot open font %s: %s", fullPath.c_str(), TTF_GetError());
    _fonts.emplace(key, font);
    return font;
}

} // namespace engine
