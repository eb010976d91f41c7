#pragma once

#include "base/Geometry.h"

#include <vector>

namespace engine {

// Outlines of the filled shapes the renderer draws as triangle fans (first point is the fan's centre
// for the sweep; any point works for the convex capsule).
namespace shapes {

// The part of the box swept from twelve o'clock round the centre by the angle, clockwise (anticlockwise when
// asked), as seen with y up. Empty for no angle; the whole box from 360 degrees.
std::vector<Vec2> radialSweep(const Size& box, const Vec2& centre, float degrees, bool anticlockwise);

// A segment with round ends of the radius; a circle when both ends meet.
std::vector<Vec2> capsule(const Vec2& from, const Vec2& to, float radius, int pointsPerHalf = 12);

} // namespace shapes
} // namespace engine
