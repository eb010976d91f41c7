/*
 * Copies the latest frame of each web view into a streaming texture that is reused from frame to
 * frame. get() compares the frame's generation and size with those of the entry and does only the
 * work that differs: nothing, a pixel update, or a new texture. sweep() frees the textures of
 * views that are gone.
 */
#include "backend/sdl/WebViewTextures.h"

#include "base/Log.h"
#include "platform/WebView.h"

#include <SDL2/SDL.h>

namespace engine {

WebViewTextures::~WebViewTextures() {
    for (auto& [key, entry] : _entries)
        release(entry);
}

void WebViewTextures::release(Entry& entry) {
    // Clearing the pointer makes get() create a new texture and makes a second release harmless.
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
}

SDL_Texture* WebViewTextures::get(WebView* view) {
    if (!view) return nullptr;
    const WebView::Frame frame = view->frame();
    if (!frame.pixels) return nullptr;
    // A view seen for the first time gets an empty entry here, whose null owner sends it through
    // the reset below.
    Entry& entry = _entries[view];
    // A new view can take the address of one that is gone.
    if (entry.owner.get() != view) {
        release(entry);
        entry = Entry{view};
    }
    if (entry.texture && entry.generation == frame.generation) return entry.texture;
    // A texture's size is fixed at creation, so a resized page needs a new one.
    if (entry.texture && (entry.width != frame.width || entry.height != frame.height)) release(entry);
    if (!entry.texture) {
        // Cairo's premultiplied ARGB words; pages are opaque, so plain blending shows them as they are.
        entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          frame.width, frame.height);
        if (!entry.texture) {
            logWarn("renderer: no texture for a web page: %s", SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.width = frame.width;
        entry.height = frame.height;
    }
    // The row length is given in bytes, four a pixel: a page 800 wide has rows of 3200.
    SDL_UpdateTexture(entry.texture, nullptr, frame.pixels, frame.width * 4);
    entry.generation = frame.generation;
    return entry.texture;
}

void WebViewTextures::sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.owner) {
            ++it;
            continue;
        }
        release(it->second);
        it = _entries.erase(it);
    }
}

} // namespace engine
