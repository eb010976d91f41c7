/*
 * Connects a scene node to a browser page that lives behind the module's function table. Calls go
 * out through WebViewLoop::module(), and the page's events come back through PageEvents with the
 * view as their owner. If the loop cannot start, _page stays null, which the methods check before
 * they touch the module. Pixels are pulled: the page marks the view damaged, and the next frame()
 * copies them.
 */
#include "platform/WebView.h"

#include "base/Log.h"
#include "director/Director.h"
#include "director/EventListener.h"
#include "platform/MainThreadQueue.h"
#include "platform/WebViewLoop.h"
#include "platform/WebViewModule.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Plain functions that turn the untyped owner back into the view. Nested in the class, they can
// reach its private members. The owner must be the same WebView pointer that the constructor
// passes to create().
struct WebView::PageEvents {
    static WebView* of(void* owner) { return static_cast<WebView*>(owner); }
    static void retain(void* owner) { of(owner)->retain(); }
    static void release(void* owner) { of(owner)->release(); }
    static bool shouldStartLoading(void* owner, const char* url) {
        return of(owner)->askShouldStartLoading(url);
    }
    static void finished(void* owner, const char* url) { of(owner)->reportFinished(url); }
    static void failed(void* owner, const char* url) { of(owner)->reportFailed(url); }
    // Only a flag, so several reports between two frame() calls cost one copy.
    static void damaged(void* owner) { of(owner)->_damaged = true; }

    static constexpr WebViewPageEvents TABLE = {
        .retain = &retain,
        .release = &release,
        .shouldStartLoading = &shouldStartLoading,
        .finished = &finished,
        .failed = &failed,
        .damaged = &damaged,
    };
};

RefPtr<WebView> WebView::create() {
    return makeRef<WebView>();
}

WebView::WebView() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (!WebViewLoop::start()) {
        log::write(LogPriority::Warn, "webview", WebViewLoop::whyNotStarted());
        return;
    }
    WebViewLoop::attachToFrameLoop();
    // The page is made without a size, so resizePage() has to follow at once.
    _page = WebViewLoop::module()->create(&PageEvents::TABLE, this);
    resizePage();
}

WebView::~WebView() {
    if (_page) WebViewLoop::module()->destroy(_page);
}

void WebView::loadURL(const std::string& url) {
    if (!_page) return failLater(url);
    WebViewLoop::module()->load(_page, url.c_str());
}

void WebView::setScalesPageToFit(bool fit) {
    _fitToNode = fit;
    resizePage();
}

bool WebView::canGoBack() const {
    return _page && WebViewLoop::module()->canGoBack(_page);
}

void WebView::goBack() {
    if (_page) WebViewLoop::module()->goBack(_page);
}

// The base class goes first, because resizePage() reads the size back through getContentSize().
void WebView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    resizePage();
}

float WebView::pixelScale() {
    GLView* view = Director::getInstance()->getOpenGLView();
    return view && view->getScaleX() > 0 ? view->getScaleX() : 1.f;
}

// With a scale of 1.5, a 320 by 200 node gets a page of 480 by 300 pixels. Fitted to the node, it
// is also zoomed by 1.5 and so laid out 320 units wide; otherwise the zoom is 1. An empty node
// still gets a page of one pixel.
void WebView::resizePage() {
    if (!_page) return;
    const float scale = pixelScale();
    const int wide = std::max(1, static_cast<int>(std::lround(getContentSize().width * scale)));
    const int high = std::max(1, static_cast<int>(std::lround(getContentSize().height * scale)));
    WebViewLoop::module()->resize(_page, wide, high, _fitToNode ? scale : 1.0);
}

// Without the browser engine the failure comes as it would from a real load: after the set-up, in the
// next frame, so the screen has set its handlers by then.
void WebView::failLater(const std::string& url) {
    // The view may be gone before the queue runs; the weak pointer then reads null and no failure
    // is reported.
    WeakPtr<WebView> self(this);
    MainThreadQueue::instance().post([self, url] {
        if (WebView* view = self.get()) view->reportFailed(url);
    });
}

// Each handler runs from a copy, so that it may set the view's handlers afresh.
bool WebView::askShouldStartLoading(const std::string& url) {
    // Without a handler every navigation is allowed.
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
    if (_page && _damaged) {
        // Cleared before the copy, so damage reported during it still counts for the next call.
        _damaged = false;
        // Called back with the picture's size to supply the memory. It captures nothing, so the
        // view comes in through the untyped pointer. Width is widened before the multiplication,
        // which keeps the product out of int range limits.
        auto reserve = [](void* into, int wide, int high) -> uint32_t* {
            auto* self = static_cast<WebView*>(into);
            self->_pixels.resize(static_cast<size_t>(wide) * high);
            self->_pixelsWide = wide;
            self->_pixelsHigh = high;
            return self->_pixels.data();
        };
        // The generation rises only when a copy succeeds, so a caller can compare numbers to see
        // whether the picture is new.
        if (WebViewLoop::module()->copyFrame(_page, reserve, this)) ++_generation;
    }
    // Before the first picture the frame has null pixels and generation 0. Later ones point into
    // _pixels, so they hold only until a later frame() refills it or the view dies.
    if (_pixels.empty()) return {};
    return {_pixelsWide, _pixelsHigh, _pixels.data(), _generation};
}

} // namespace engine
