/*
 * Supplies the float points, sizes, rectangles and affine transforms used for 2D layout and hit
 * tests. All are plain values: operations return new ones, apart from the compound assignments of
 * Vec2. A transform maps single points with apply(), and applyToRect() builds on that to give the
 * upright box around a mapped rectangle. Chains of transforms are joined with concat() and undone
 * with inverse().
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares the floats exactly, with no tolerance, so results of different calculations may
    // differ in the last bit.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }

    // Only declared here, because the type is still incomplete inside its own body; the
    // definitions follow the struct.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

inline constexpr Vec2 Vec2::ZERO{0, 0};
// Anchors are fractions of a size with y pointing up: 0 is the left or bottom edge, 1 the right or
// top. On a 200 x 100 box the middle is at (100, 50).
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT{0, 1};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT{1, 1};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    static const Size ZERO;
};
inline constexpr Size Size::ZERO{0, 0};

// The origin is the corner with the smallest x and y as long as the size is not negative; nothing
// here normalizes a negative one.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }

    // Edges included, as 2D engines commonly test hits; an empty rectangle (a node scaled to 0) holds
    // no point, not even its own corner.
    constexpr bool containsPoint(Vec2 p) const {
        if (size.width == 0 || size.height == 0) return false;
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Touching edges count as meeting: a rectangle from x 0 to 10 meets one that starts at x 10.
    // Unlike containsPoint(), an empty rectangle is not ruled out.
    constexpr bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    static const Rect ZERO;
};
inline constexpr Rect Rect::ZERO{0, 0, 0, 0};

// 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    // The defaults form the identity, which IDENTITY below relies on.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this applied after t: (this * t)(p) == this(t(p))
    constexpr AffineTransform concat(const AffineTransform& t) const {
        // The translation of t goes through this matrix too. With a scale of 2 applied after a
        // move by 5 in x, tx is 2 * 5 + 0 = 10; the point 1 then gives 2 * 1 + 10 = 12, the same
        // as moving it to 6 and doubling.
        return {a * t.a + c * t.b, b * t.a + d * t.b,        a * t.c + c * t.d,
                b * t.c + d * t.d, a * t.tx + c * t.ty + tx, b * t.tx + d * t.ty + ty};
    }
    // The determinant is the factor by which areas grow; it is compared with exactly 0, so a tiny
    // scale still counts as invertible.
    bool isInvertible() const { return a * d - b * c != 0; }
    // A transform that collapses the plane (a scale of 0) has no inverse: every point maps to NaN, which
    // lies in no rectangle, so nothing inside a collapsed node is hit.
    AffineTransform inverse() const {
        float det = a * d - b * c;
        if (det == 0) {
            float nan = std::numeric_limits<float>::quiet_NaN();
            return {nan, nan, nan, nan, nan, nan};
        }
        // Inverts the 2x2 part, then sends the translation through that inverse and negates it.
        // For a scale of 2 with tx 10, ia is 0.5 and the new tx is -5, so 12 maps back to 1.
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Maps all four corners, since a rotation can make any of them the outermost. A quarter turn
    // (a 0, b 1, c -1, d 0) takes the 4 x 2 rectangle at the origin to x -2 to 0 and y 0 to 4.
    Rect applyToRect(const Rect& r) const {
        Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                     apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
        // Starting from a corner rather than from 0 keeps the box from being stretched to the
        // origin.
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (auto& q : p) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
    static const AffineTransform IDENTITY;
};
inline constexpr AffineTransform AffineTransform::IDENTITY{};

} // namespace engine
