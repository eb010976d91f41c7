/*
 * Turns a percentage, a midpoint and a per-axis change rate into the part of a sprite's picture
 * that shows. The setters bring their values into range before storing them, so visibleBarRect
 * computes without checks. The sprite is held but is no child, so setSprite copies its size to
 * this node, and the node's colour and opacity are passed on to it by hand.
 */
#include "scene/ProgressTimer.h"

#include "base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// NaN counts as outside, so the setters warn about it before it is clamped.
bool inUnitSquare(const Vec2& v) {
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}
Vec2 clampToUnitSquare(const Vec2& v) {
    // NaN fails every comparison; treat it as 0.
    auto unit = [](float f) { return std::isnan(f) ? 0.f : std::clamp(f, 0.f, 1.f); };
    return {unit(v.x), unit(v.y)};
}

// Moves [min, max] back inside [0, 1] without changing its length.
void shiftIntoUnitRange(float& min, float& max) {
    // Needs max - min to be at most 1, or the second step would push min below 0 again. Half
    // extents of at most 0.5 ensure that.
    if (min < 0) {
        max -= min;
        min = 0;
    }
    if (max > 1) {
        min -= max - 1;
        max = 1;
    }
}
} // namespace

RefPtr<ProgressTimer> ProgressTimer::create(const RefPtr<Sprite>& sprite) {
    auto timer = makeRef<ProgressTimer>();
    timer->initWithSprite(sprite.get());
    return timer;
}

ProgressTimer::ProgressTimer() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) logWarn("ProgressTimer: no sprite; the bar shows nothing");
    setSprite(sprite);
    return true;
}

// The sprite loses its own colour and opacity to this node's current ones. A null sprite leaves
// the timer at zero size.
void ProgressTimer::setSprite(Sprite* sprite) {
    _sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
    if (!sprite) return;
    sprite->setColor(getColor());
    sprite->setOpacity(getOpacity());
}

void ProgressTimer::setPercentage(float percentage) {
    // std::clamp hands NaN back unchanged, and it would spread into the bar's rectangle and the
    // sweep angle. Infinities are clamped like other values.
    if (std::isnan(percentage)) {
        logWarn("ProgressTimer: percentage is not a number; kept %.1f", _percentage);
        return;
    }
    _percentage = std::clamp(percentage, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    if (!inUnitSquare(midpoint)) logWarn("ProgressTimer: midpoint (%g, %g) clamped", midpoint.x, midpoint.y);
    _midpoint = clampToUnitSquare(midpoint);
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    if (!inUnitSquare(rate)) logWarn("ProgressTimer: bar change rate (%g, %g) clamped", rate.x, rate.y);
    _barChangeRate = clampToUnitSquare(rate);
}

Rect ProgressTimer::visibleBarRect() const {
    const Size& size = getContentSize();
    if (_type != Type::BAR) return Rect(0, 0, size.width, size.height);
    float alpha = _percentage / 100.f;
    // Half the shown extent per axis: full where the rate is 0, alpha of it where the rate is 1.
    Vec2 half{((1 - _barChangeRate.x) + alpha * _barChangeRate.x) / 2,
              ((1 - _barChangeRate.y) + alpha * _barChangeRate.y) / 2};
    Vec2 midpoint = _midpoint;
    // An axis at rate 0 shows its full extent wherever the midpoint lies, so only axes that follow
    // the percentage are mirrored.
    if (_reverseDirection) {
        if (_barChangeRate.x > 0) midpoint.x = 1 - midpoint.x;
        if (_barChangeRate.y > 0) midpoint.y = 1 - midpoint.y;
    }
    // At 25 percent with rate (1, 0) and midpoint (0, 0.5), x runs from -0.125 to 0.125 and is
    // shifted to 0 to 0.25, while y covers 0 to 1. Reversed, the midpoint's x is 1 and the bar
    // covers 0.75 to 1.
    float minX = midpoint.x - half.x, maxX = midpoint.x + half.x;
    float minY = midpoint.y - half.y, maxY = midpoint.y + half.y;
    shiftIntoUnitRange(minX, maxX);
    shiftIntoUnitRange(minY, maxY);
    return Rect(minX * size.width, minY * size.height, (maxX - minX) * size.width,
                (maxY - minY) * size.height);
}

// The picture takes the node's look, as it would as a child with cascading on.
void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (_sprite) _sprite->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (_sprite) _sprite->setOpacity(opacity);
}

} // namespace engine
