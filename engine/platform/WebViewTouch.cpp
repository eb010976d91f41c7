#include "director/Director.h"
#include "director/EventListener.h"
#include "platform/WebView.h"
#include "platform/WebViewLoop.h"
#include "platform/WebViewModule.h"

namespace engine {
namespace {
// A finger that moves less than this (design units) taps; past it, it scrolls.
constexpr float TOUCH_SLOP = 12;
// The browser engine scrolls a smooth-scroll step by this many page pixels.
constexpr double PIXELS_PER_SCROLL_STEP = 40;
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
    if (!_page || !isVisibleInTree()) return false;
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
    const float scale = pixelScale();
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
    const float scale = pixelScale();
    x = local.x * scale;
    y = (getContentSize().height - local.y) * scale;
}

void WebView::sendClick(Vec2 worldPoint) {
    if (!_page) return;
    double x = 0, y = 0;
    pagePoint(worldPoint, x, y);
    WebViewLoop::module()->click(_page, x, y);
}

void WebView::sendScroll(Vec2 worldPoint, double dx, double dy, bool stop) {
    if (!_page) return;
    double x = 0, y = 0;
    pagePoint(worldPoint, x, y);
    WebViewLoop::module()->scroll(_page, x, y, dx, dy, stop);
}

} // namespace engine
