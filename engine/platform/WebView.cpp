#include "platform/WebView.h"

#include "base/Log.h"
#include "director/Director.h"
#include "director/EventListener.h"
#include "platform/MainThreadQueue.h"
#include "platform/WebViewLoop.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// While the browser engine is inside one of our signal handlers its widgets stay; a view that goes away
// then is torn down once the loop is idle.
int handlersRunning = 0;
struct HandlerScope {
    HandlerScope() { ++handlersRunning; }
    ~HandlerScope() { --handlersRunning; }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Neither is the page failing: a navigation we refused (a redirect, say) and a load another one replaced.
bool isFailure(const GError* error) {
    if (g_error_matches(error, WEBKIT_POLICY_ERROR,
                        WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE))
        return false;
    return !g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED);
}

float pixelScale() {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    return view && view->getScaleX() > 0 ? view->getScaleX() : 1.f;
}

std::string currentUri(WebKitWebView* view) {
    const char* uri = webkit_web_view_get_uri(view);
    return uri ? uri : "";
}
} // namespace

// The offscreen window and the browser view in it, with the signals that reach the node.
struct WebView::Native {
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    bool failedThisLoad = false;

    explicit Native(WebView* owner) {
        window = gtk_offscreen_window_new();
        view = WEBKIT_WEB_VIEW(webkit_web_view_new());
        // Offscreen there is no GL surface to composite into; the page is painted in software.
        webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                         WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
        gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
        g_signal_connect(window, "damage-event", G_CALLBACK(&Native::onDamage), owner);
        g_signal_connect(view, "decide-policy", G_CALLBACK(&Native::onDecidePolicy), owner);
        g_signal_connect(view, "load-changed", G_CALLBACK(&Native::onLoadChanged), owner);
        g_signal_connect(view, "load-failed", G_CALLBACK(&Native::onLoadFailed), owner);
        gtk_widget_show_all(window);
    }

    // Destroying the window ends the page's web process.
    void destroy(WebView* owner) {
        g_signal_handlers_disconnect_by_data(window, owner);
        g_signal_handlers_disconnect_by_data(view, owner);
        webkit_web_view_stop_loading(view);
        if (handlersRunning == 0) {
            gtk_widget_destroy(window);
            return;
        }
        g_idle_add(
            [](gpointer widget) -> gboolean {
                gtk_widget_destroy(GTK_WIDGET(widget));
                return G_SOURCE_REMOVE;
            },
            window);
    }

    static gboolean onDamage(GtkWidget*, GdkEvent*, gpointer owner) {
        static_cast<WebView*>(owner)->_damaged = true;
        return FALSE;
    }

    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer owner) {
        if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        HandlerScope scope;
        RefPtr<WebView> self(static_cast<WebView*>(owner));
        if (self->askShouldStartLoading(uri ? uri : ""))
            webkit_policy_decision_use(decision);
        else
            webkit_policy_decision_ignore(decision);
        return TRUE;
    }

    static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer owner) {
        HandlerScope scope;
        RefPtr<WebView> self(static_cast<WebView*>(owner));
        if (event == WEBKIT_LOAD_STARTED) self->_native->failedThisLoad = false;
        // A failed load finishes too; that is no page shown.
        if (event == WEBKIT_LOAD_FINISHED && !self->_native->failedThisLoad)
            self->reportFinished(currentUri(view));
    }

    // Handled, so that the browser engine loads no error page of its own, which would cut the next load.
    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer owner) {
        HandlerScope scope;
        RefPtr<WebView> self(static_cast<WebView*>(owner));
        self->_native->failedThisLoad = true;
        if (isFailure(error)) {
            log::printf(LogPriority::Info, "webview", "%s did not load: %s", uri ? uri : "", error->message);
            self->reportFailed(uri ? uri : "");
        }
        return TRUE;
    }
};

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
    webkit_web_view_load_uri(_native->view, url.c_str());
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
    const float scale = pixelScale();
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

// --- touches: a touch that begins on the shown view goes to the page as the mouse's first button.

void WebView::onEnter() {
    Node::onEnter();
    if (_touches) return;
    _touches = EventListenerTouchOneByOne::create();
    _touches->setSwallowTouches(true);
    _touches->onTouchBegan = [this](Touch* touch, Event*) {
        if (!claimsTouch(touch->getLocation())) return false;
        sendTouch(GDK_BUTTON_PRESS, touch->getLocation());
        return true;
    };
    _touches->onTouchMoved = [this](Touch* touch, Event*) {
        sendTouch(GDK_MOTION_NOTIFY, touch->getLocation());
    };
    _touches->onTouchEnded = [this](Touch* touch, Event*) {
        sendTouch(GDK_BUTTON_RELEASE, touch->getLocation());
    };
    _touches->onTouchCancelled = [this](Touch* touch, Event*) {
        sendTouch(GDK_BUTTON_RELEASE, touch->getLocation());
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touches, this);
}

void WebView::onExit() {
    if (_touches) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(_touches);
        _touches.reset();
    }
    Node::onExit();
}

bool WebView::claimsTouch(Vec2 worldPoint) const {
    if (!_native || !isVisibleInTree()) return false;
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

void WebView::sendTouch(int kind, Vec2 worldPoint) {
    if (!_native) return;
    GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(_native->view));
    if (!target) return;
    const Vec2 local = convertToNodeSpace(worldPoint);
    const float scale = pixelScale();
    const double x = local.x * scale, y = (getContentSize().height - local.y) * scale;
    GdkEvent* event = gdk_event_new(static_cast<GdkEventType>(kind));
    const guint32 time = static_cast<guint32>(g_get_monotonic_time() / 1000);
    if (kind == GDK_MOTION_NOTIFY) {
        event->motion.window = GDK_WINDOW(g_object_ref(target));
        event->motion.time = time;
        event->motion.x = event->motion.x_root = x;
        event->motion.y = event->motion.y_root = y;
        event->motion.state = GDK_BUTTON1_MASK;
    } else {
        event->button.window = GDK_WINDOW(g_object_ref(target));
        event->button.time = time;
        event->button.x = event->button.x_root = x;
        event->button.y = event->button.y_root = y;
        event->button.button = 1;
        event->button.state = kind == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    }
    if (GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(target)))
        gdk_event_set_device(event, gdk_seat_get_pointer(seat));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

} // namespace engine
