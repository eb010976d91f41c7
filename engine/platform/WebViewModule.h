#pragma once

#include "base/Log.h"

#include <cstdint>

// What the engine and the browser engine's module (a library of its own, opened on the first web view)
// pass each other. The module calls nothing of the engine directly: it may be opened by a program whose
// engine symbols it cannot see, so everything it needs comes through these tables. Main thread only.
namespace engine {

// A page of the module's: an offscreen window with a browser view in it.
struct WebViewPage;

// Raised with every change of the tables below; a module of another version is not used.
constexpr uint32_t WEBVIEW_MODULE_VERSION = 1;
// The module's one exported symbol (declared below).
constexpr const char* WEBVIEW_MODULE_ENTRY = "engine_webview_module";

// What a page tells its web view. `owner` is the web view given at creation; the module holds it with
// retain and release while one of these runs, so that a handler may let its view go.
struct WebViewPageEvents {
    void (*retain)(void* owner);
    void (*release)(void* owner);
    // Before a navigation of the page itself, not of a frame inside it: true lets it go on.
    bool (*shouldStartLoading)(void* owner, const char* url);
    void (*finished)(void* owner, const char* url);
    void (*failed)(void* owner, const char* url);
    // A new picture of the page can be copied.
    void (*damaged)(void* owner);
};

struct WebViewModuleTable {
    uint32_t version;
    // Starts GTK once, logging through `log` from then on (tag "webview"); false without a display.
    bool (*start)(void (*log)(LogPriority priority, const char* text));
    // Runs at most `most` pending dispatches of the browser engine's loop, without waiting.
    void (*pump)(int most);
    // Runs the browser engine's loop for that long.
    void (*idle)(double seconds);

    WebViewPage* (*create)(const WebViewPageEvents* events, void* owner);
    // Ends the page's web process; its events stop at once.
    void (*destroy)(WebViewPage* page);
    void (*load)(WebViewPage* page, const char* url);
    bool (*canGoBack)(WebViewPage* page);
    void (*goBack)(WebViewPage* page);
    // The page's size in pixels and its zoom (page pixels per CSS pixel).
    void (*resize)(WebViewPage* page, int wide, int high, double zoom);
    // Copies the page as last drawn (premultiplied ARGB words, row after row) into the room `reserve`
    // gives for its size; false when there is no picture yet.
    bool (*copyFrame)(WebViewPage* page, uint32_t* (*reserve)(void* into, int wide, int high), void* into);
    // A click, and a scroll by smooth-scroll steps (a stop ends a scroll), at page pixels from the top left.
    void (*click)(WebViewPage* page, double x, double y);
    void (*scroll)(WebViewPage* page, double x, double y, double dx, double dy, bool stop);
};

} // namespace engine

extern "C" const engine::WebViewModuleTable* engine_webview_module();
