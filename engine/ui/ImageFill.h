#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

#include <vector>

namespace engine {

enum class ImageFillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins, by method:
//   Horizontal: 0 left, 1 right.                Vertical: 0 bottom, 1 top.
//   Radial90 (around a corner): 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right.
//   Radial180 (around an edge's middle): 0 bottom, 1 left, 2 top, 3 right.
//   Radial360 (around the centre, starting toward an edge): 0 bottom, 1 right, 2 top, 3 left.
// Radial fills sweep their angle in the rectangle's unit square, so a quarter of a full turn
// always ends on a corner's diagonal whatever the aspect.
//
// The part of `rect` that a filled image shows, as a polygon: for linear fills its four corners,
// for radial fills a fan whose first point is the centre of the turn (draw it as triangles
// around that point). Empty when nothing shows.
std::vector<Vec2> ImageFillPolygon(const Rect& rect, ImageFillMethod method, int origin, float amount, bool clockwise);

}  // namespace engine
