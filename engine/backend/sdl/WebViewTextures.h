#pragma once

#include "base/Ref.h"

#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class WebView;

// The renderer's copy of each web view's page, updated when the page draws a new picture and freed when
// the view is gone.
class WebViewTextures {
  public:
    explicit WebViewTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~WebViewTextures();
    WebViewTextures(const WebViewTextures&) = delete;
    WebViewTextures& operator=(const WebViewTextures&) = delete;

    // Null until the page has drawn.
    SDL_Texture* get(WebView* view);
    void sweep();

  private:
    struct Entry {
        WeakPtr<WebView> owner;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t generation = 0;
    };
    static void release(Entry& entry);

    SDL_Renderer* _renderer;
    std::map<const WebView*, Entry> _entries;
};

} // namespace engine
