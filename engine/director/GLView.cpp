/*
 * Fits a design space into a window frame: from the requested design size, the frame size and a
 * policy it derives the scale, the viewport and the design size in effect. Both size setters
 * recompute these, so they may be called in either order. Window points are mapped back through
 * the same values.
 */
#include "director/GLView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
GLContextAttrs contextAttrs;
bool contextAttrsSet = false;
} // namespace

RefPtr<GLView> GLView::create(const std::string& title) {
    return createWithRect(title, Rect(0, 0, 1024, 768));
}

RefPtr<GLView> GLView::createWithRect(const std::string& title, const Rect& rect) {
    auto view = makeRef<GLView>();
    view->_title = title;
    view->setFrameSize(rect.size.width, rect.size.height);
    return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs = attrs;
    contextAttrsSet = true;
}
GLContextAttrs GLView::getGLContextAttrs() {
    return contextAttrs;
}
bool GLView::glContextAttrsWereSet() {
    return contextAttrsSet;
}

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    applyPolicy();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Kept apart from the design size in effect, so that a later resize starts from the request
    // and not from a side already adjusted.
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    applyPolicy();
}

void GLView::applyPolicy() {
    Size frame = _frameSize, design = _requestedDesignSize;
    // Until both sizes are positive the former values stay, which also avoids dividing by zero.
    if (design.width <= 0 || design.height <= 0 || frame.width <= 0 || frame.height <= 0) return;
    _designSize = design;
    _scaleX = frame.width / design.width;
    _scaleY = frame.height / design.height;
    switch (_policy) {
    case ResolutionPolicy::SHOW_ALL:
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::NO_BORDER:
        _scaleX = _scaleY = std::max(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        _scaleX = _scaleY;
        // A 1920x1080 frame with a 1024x768 design gives scale 1.40625 and width 1365.33, rounded
        // up to 1366. The viewport is then slightly wider than the frame and starts at about
        // -0.47.
        _designSize.width = std::ceil(frame.width / _scaleX);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        _scaleY = _scaleX;
        _designSize.height = std::ceil(frame.height / _scaleY);
        break;
    case ResolutionPolicy::EXACT_FIT:
    case ResolutionPolicy::UNKNOWN:
        break;
    }
    float w = _designSize.width * _scaleX, h = _designSize.height * _scaleY;
    _viewport = Rect((frame.width - w) / 2, (frame.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER)
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    return _designSize;
}

Vec2 GLView::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        // With the same sizes the scale is 1.875 and the visible height 576, so the lowest visible
        // y is (768 - 576) / 2 = 96.
        return Vec2((_designSize.width - visible.width) / 2, (_designSize.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

Vec2 GLView::windowToDesign(float px, float py) const {
    float x = (px - _viewport.origin.x) / _scaleX;
    float yFromTop = (py - _viewport.origin.y) / _scaleY;
    // Window y runs down from the top and design y runs up, hence the flip.
    return Vec2(x, _designSize.height - yFromTop);
}

Vec2 GLView::clampToVisible(Vec2 designPoint) const {
    Vec2 origin = getVisibleOrigin();
    Size visible = getVisibleSize();
    return Vec2(std::clamp(designPoint.x, origin.x, origin.x + visible.width),
                std::clamp(designPoint.y, origin.y, origin.y + visible.height));
}

} // namespace engine
