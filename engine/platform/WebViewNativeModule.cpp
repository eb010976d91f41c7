/*
 * Offers the page and loop functions to the engine as one table of plain function pointers,
 * reached through a single exported function. Most entries only forward; copyFrame() does its own
 * work on the offscreen window's surface. A page belongs to the caller from create() until
 * destroy().
 */
#include "platform/WebViewNative.h"

#include <cstring>

namespace engine {
namespace {
WebViewPage* create(const WebViewPageEvents* events, void* owner) {
    return new WebViewPage(events, owner);
}

// The page object is gone on return, but if a signal handler is running its window lives on until
// the loop is idle.
void destroy(WebViewPage* page) {
    delete page;
}

void load(WebViewPage* page, const char* url) {
    page->load(url);
}

bool canGoBack(WebViewPage* page) {
    return webkit_web_view_can_go_back(page->view);
}

void goBack(WebViewPage* page) {
    webkit_web_view_go_back(page->view);
}

void resize(WebViewPage* page, int wide, int high, double zoom) {
    // The size request is the least size the view accepts, so it changes first; a window cannot
    // shrink below it.
    gtk_widget_set_size_request(GTK_WIDGET(page->view), wide, high);
    gtk_window_resize(GTK_WINDOW(page->window), wide, high);
    webkit_web_view_set_zoom_level(page->view, zoom);
}

bool copyFrame(WebViewPage* page, uint32_t* (*reserve)(void* into, int wide, int high), void* into) {
    cairo_surface_t* surface = gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(page->window));
    if (!surface) return false;
    cairo_surface_t* image = cairo_surface_map_to_image(surface, nullptr);
    const int wide = cairo_image_surface_get_width(image), high = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    // Checked before reserve() is called, so the caller makes no room for a picture that cannot be
    // copied.
    const bool copied =
        data && cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32 && wide > 0 && high > 0;
    if (copied) {
        uint32_t* pixels = reserve(into, wide, high);
        // Source rows lie a stride apart and the copy is packed: with wide 3 and a stride of 16
        // bytes, row 1 takes 12 bytes from byte 16 to pixel 3.
        for (int y = 0; y < high; ++y)
            std::memcpy(pixels + static_cast<size_t>(y) * wide, data + static_cast<ptrdiff_t>(y) * stride,
                        static_cast<size_t>(wide) * 4);
    }
    // Needed on both outcomes, as the surface stays the window's and only the mapping is ours.
    cairo_surface_unmap_image(surface, image);
    return copied;
}

constexpr WebViewModuleTable TABLE = {
    .version = WEBVIEW_MODULE_VERSION,
    .start = &startLoop,
    .pump = &pumpLoop,
    .idle = &idleInLoop,
    .create = &create,
    .destroy = &destroy,
    .load = &load,
    .canGoBack = &canGoBack,
    .goBack = &goBack,
    .resize = &resize,
    .copyFrame = &copyFrame,
    .click = &clickPage,
    .scroll = &scrollPage,
};
} // namespace
} // namespace engine

// C linkage keeps the name as WEBVIEW_MODULE_ENTRY spells it, which dlsym looks up.
extern "C" __attribute__((visibility("default"))) const engine::WebViewModuleTable* engine_webview_module() {
    return &engine::TABLE;
}
