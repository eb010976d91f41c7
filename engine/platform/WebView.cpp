#include "platform/WebView.h"

#include "base/Log.h"
#include "director/Director.h"
#include "director/EventListener.h"
#include "platform/MainThreadQueue.h"
#include "platform/WebViewLoop.h"
#include "platform/WebViewNative.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

RefPtr<WebView> WebView::create() {
    return makeRef<WebView>();
}

WebView::WebView() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (!WebViewLoop::start()) {
        log::write(LogPriority::Warn, "webview",
                   "no display: the browser engine cannot start, pages fail to load");
        return;
    }
    WebViewLoop::attachToFrameLoop();
    _native = std::make_unique<Native>(this);
    resizePage();
}

WebView::~WebView() {
    if (_native) _native->destroy(this);
}

void WebView::loadURL(const std::string& url) {
    if (!_native) return failLater(url);
    _native->load(url);
}

void WebView::setScalesPageToFit(bool fit) {
    _fitToNode = fit;
    resizePage();
}

bool WebView::canGoBack() const {
    return _native && webkit_web_view_can_go_back(_native->view);
}

void WebView::goBack() {
    if (_native) webkit_web_view_go_back(_native->view);
}

void WebView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    resizePage();
}

void WebView::resizePage() {
    if (!_native) return;
    const float scale = Native::pixelScale();
    const int wide = std::max(1, static_cast<int>(std::lround(getContentSize().width * scale)));
    const int high = std::max(1, static_cast<int>(std::lround(getContentSize().height * scale)));
    gtk_widget_set_size_request(GTK_WIDGET(_native->view), wide, high);
    gtk_window_resize(GTK_WINDOW(_native->window), wide, high);
    webkit_web_view_set_zoom_level(_native->view, _fitToNode ? scale : 1.0);
}

// Without the browser engine the failure comes as it would from a real load: after the set-up, in the
// next frame, so the screen has set its handlers by then.
void WebView::failLater(const std::string& url) {
    WeakPtr<WebView> self(this);
    MainThreadQueue::instance().post([self, url] {
        if (WebView* view = self.get()) view->reportFailed(url);
    });
}

// Each handler runs from a copy, so that it may set the view's handlers afresh.
bool WebView::askShouldStartLoading(const std::string& url) {
    ShouldStartLoading ask = _shouldStartLoading;
    return !ask || ask(this, url);
}

void WebView::reportFinished(const std::string& url) {
    if (LoadEvent finished = _didFinishLoading) finished(this, url);
}

void WebView::reportFailed(const std::string& url) {
    if (LoadEvent failed = _didFailLoading) failed(this, url);
}

WebView::Frame WebView::frame() {
    if (_native && _damaged) {
        _damaged = false;
        if (cairo_surface_t* surface =
                gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(_native->window))) {
            cairo_surface_t* image = cairo_surface_map_to_image(surface, nullptr);
            const int wide = cairo_image_surface_get_width(image),
                      high = cairo_image_surface_get_height(image);
            const int stride = cairo_image_surface_get_stride(image);
            const unsigned char* data = cairo_image_surface_get_data(image);
            if (data && cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32 && wide > 0 &&
                high > 0) {
                _pixels.resize(static_cast<size_t>(wide) * high);
                for (int y = 0; y < high; ++y)
                    std::memcpy(&_pixels[static_cast<size_t>(y) * wide],
                                data + static_cast<ptrdiff_t>(y) * stride, static_cast<size_t>(wide) * 4);
                _pixelsWide = wide;
                _pixelsHigh = high;
                ++_generation;
            }
            cairo_surface_unmap_image(surface, image);
        }
    }
    if (_pixels.empty()) return {};
    return {_pixelsWide, _pixelsHigh, _pixels.data(), _generation};
}

} // namespace engine
