#include "backend/sdl/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::shapes {
namespace {
constexpr float PI = std::numbers::pi_v<float>;

// Angle of a direction measured clockwise from straight up, in [0, 2 pi).
float clockwiseFromUp(const Vec2& d) {
    float a = std::atan2(d.x, d.y);
    return a < 0 ? a + 2 * PI : a;
}

// Where the ray from the centre in the direction leaves the box.
Vec2 exitPoint(const Size& box, const Vec2& centre, const Vec2& d) {
    float t = INFINITY;
    if (d.x > 1e-6f) t = std::min(t, (box.width - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (box.height - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
    if (!std::isfinite(t)) t = 0;
    return centre + d * t;
}
} // namespace

std::vector<Vec2> radialSweep(const Size& box, const Vec2& centre, float degrees, bool anticlockwise) {
    float sweep = std::clamp(degrees, 0.f, 360.f) * PI / 180;
    if (sweep <= 0 || box.width <= 0 || box.height <= 0) return {};
    // Anticlockwise is the clockwise sweep of the box mirrored left to right.
    auto mirror = [&](Vec2 p) { return anticlockwise ? Vec2(box.width - p.x, p.y) : p; };
    Vec2 c = mirror(centre);

    struct Corner {
        float angle;
        Vec2 point;
    };
    std::vector<Corner> corners;
    for (Vec2 p : {Vec2(box.width, box.height), Vec2(box.width, 0), Vec2(0, 0), Vec2(0, box.height)})
        if (p != c) corners.push_back({clockwiseFromUp(p - c), p});
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.angle < b.angle; });

    std::vector<Vec2> outline{c, exitPoint(box, c, Vec2(0, 1))};
    for (const Corner& corner : corners)
        if (corner.angle > 0 && corner.angle < sweep) outline.push_back(corner.point);
    outline.push_back(exitPoint(box, c, Vec2(std::sin(sweep), std::cos(sweep))));
    for (Vec2& p : outline)
        p = mirror(p);
    return outline;
}

std::vector<Vec2> capsule(const Vec2& from, const Vec2& to, float radius, int pointsPerHalf) {
    std::vector<Vec2> outline;
    if (radius <= 0) return outline;
    Vec2 d = to - from;
    float length = d.length();
    float heading = length > 1e-6f ? std::atan2(d.y, d.x) : 0;
    int steps = std::max(2, pointsPerHalf);
    // Half a circle round each end, anticlockwise: round `to` from its right side, then round `from`.
    for (int end = 0; end < 2; ++end) {
        Vec2 centre = end == 0 ? to : from;
        float start = heading - PI / 2 + static_cast<float>(end) * PI;
        for (int i = 0; i <= steps; ++i) {
            float a = start + PI * static_cast<float>(i) / static_cast<float>(steps);
            outline.push_back(centre + Vec2(std::cos(a), std::sin(a)) * radius);
        }
    }
    return outline;
}

} // namespace engine::shapes
