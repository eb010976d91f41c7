#include "director/Director.h"
#include "director/EventListener.h"
#include "platform/WebView.h"
#include "platform/WebViewNative.h"

namespace engine {
namespace {
// A finger that moves less than this (design units) taps; past it, it scrolls.
constexpr float TOUCH_SLOP = 12;
// The browser engine scrolls a smooth-scroll step by this many page pixels.
constexpr double PIXELS_PER_SCROLL_STEP = 40;

GdkEvent* eventAt(GdkEventType kind, GdkWindow* target, double x, double y) {
    GdkEvent* event = gdk_event_new(kind);
    const guint32 time = static_cast<guint32>(g_get_monotonic_time() / 1000);
    auto place = [&](auto& fields) {
        fields.window = GDK_WINDOW(g_object_ref(target));
        fields.time = time;
        fields.x = fields.x_root = x;
        fields.y = fields.y_root = y;
    };
    if (kind == GDK_MOTION_NOTIFY)
        place(event->motion);
    else if (kind == GDK_SCROLL)
        place(event->scroll);
    else
        place(event->button);
    if (GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(target)))
        gdk_event_set_device(event, gdk_seat_get_pointer(seat));
    return event;
}

void deliver(GdkEvent* event) {
    gtk_main_do_event(event);
    gdk_event_free(event);
}
} // namespace

void WebView::onEnter() {
    Node::onEnter();
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!_touches) {
        _touches = EventListenerTouchOneByOne::create();
        _touches->setSwallowTouches(true);
        _touches->onTouchBegan = [this](Touch* touch, Event*) {
            if (!claimsTouch(touch->getLocation())) return false;
            touchBegan(touch->getLocation());
            return true;
        };
        _touches->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch->getLocation()); };
        _touches->onTouchEnded = [this](Touch*, Event*) { touchEnded(false); };
        _touches->onTouchCancelled = [this](Touch*, Event*) { touchEnded(true); };
        dispatcher->addEventListenerWithSceneGraphPriority(_touches, this);
    }
    if (!_wheel) {
        _wheel = EventListenerMouse::create();
        _wheel->onMouseScroll = [this](Vec2 location, Vec2 scroll) {
            if (!claimsTouch(location)) return false;
            // Wheel units are the browser engine's steps; its y goes down.
            sendScroll(location, scroll.x, -scroll.y, false);
            return true;
        };
        dispatcher->addEventListenerWithSceneGraphPriority(_wheel, this);
    }
}

void WebView::onExit() {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    for (EventListener* listener :
         {static_cast<EventListener*>(_touches.get()), static_cast<EventListener*>(_wheel.get())})
        if (listener) dispatcher->removeEventListener(listener);
    _touches.reset();
    _wheel.reset();
    _finger = Finger::Up;
    Node::onExit();
}

bool WebView::claimsTouch(Vec2 worldPoint) const {
    if (!_native || !isVisibleInTree()) return false;
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

// The page hears nothing yet: only how the finger goes on tells a tap from a drag.
void WebView::touchBegan(Vec2 worldPoint) {
    _finger = Finger::Resting;
    _fingerStart = _fingerLast = worldPoint;
}

void WebView::touchMoved(Vec2 worldPoint) {
    if (_finger == Finger::Resting && worldPoint.distance(_fingerStart) > TOUCH_SLOP) {
        _finger = Finger::Scrolling;
        _fingerLast = _fingerStart;
    }
    if (_finger != Finger::Scrolling) return;
    // The page follows the finger: a finger going up (y up here) scrolls the page down.
    const float scale = Native::pixelScale();
    const Vec2 moved = worldPoint - _fingerLast;
    _fingerLast = worldPoint;
    sendScroll(worldPoint, -moved.x * scale / PIXELS_PER_SCROLL_STEP,
               moved.y * scale / PIXELS_PER_SCROLL_STEP, false);
}

// A finger lifted where it rested clicks there; one that scrolled lets the page coast on, as it does
// after a flick.
void WebView::touchEnded(bool cancelled) {
    const Finger finger = _finger;
    _finger = Finger::Up;
    if (finger == Finger::Scrolling)
        sendScroll(_fingerLast, 0, 0, true);
    else if (finger == Finger::Resting && !cancelled)
        sendClick(_fingerStart);
}

void WebView::pagePoint(Vec2 worldPoint, double& x, double& y) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const float scale = Native::pixelScale();
    x = local.x * scale;
    y = (getContentSize().height - local.y) * scale;
}

void WebView::sendClick(Vec2 worldPoint) {
    if (!_native) return;
    GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(_native->view));
    if (!target) return;
    double x = 0, y = 0;
    pagePoint(worldPoint, x, y);
    _native->touchX = x;
    _native->touchY = y;
    deliver(eventAt(GDK_MOTION_NOTIFY, target, x, y));
    for (GdkEventType kind : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        GdkEvent* event = eventAt(kind, target, x, y);
        event->button.button = 1;
        event->button.state = kind == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
        deliver(event);
    }
}

void WebView::sendScroll(Vec2 worldPoint, double dx, double dy, bool stop) {
    if (!_native) return;
    GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(_native->view));
    if (!target) return;
    double x = 0, y = 0;
    pagePoint(worldPoint, x, y);
    GdkEvent* event = eventAt(GDK_SCROLL, target, x, y);
    event->scroll.direction = GDK_SCROLL_SMOOTH;
    event->scroll.delta_x = dx;
    event->scroll.delta_y = dy;
    event->scroll.is_stop = stop;
    deliver(event);
}

} // namespace engine
