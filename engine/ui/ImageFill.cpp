/*
 * Builds the visible part of a filled image as a polygon in the unit square, then stretches it
 * onto the real rectangle. Linear fills move one side of the square; radial fills turn a ray
 * around a centre and collect the corners it passes.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kEpsilon = 1e-6f;

// Where a ray from `center` (inside or on the unit square) at `degrees` leaves the square.
Vec2 ExitPoint(Vec2 center, float degrees) {
  const Vec2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  float t = 2;  // longer than any ray inside the square
  // The tolerance skips an axis the ray hardly moves along. The cosine of 90 degrees comes out
  // tiny rather than zero, and dividing by it from a corner could give a t of 0 and shrink the ray
  // to nothing.
  if (d.x > kEpsilon) t = std::min(t, (1 - center.x) / d.x);
  if (d.x < -kEpsilon) t = std::min(t, -center.x / d.x);
  if (d.y > kEpsilon) t = std::min(t, (1 - center.y) / d.y);
  if (d.y < -kEpsilon) t = std::min(t, -center.y / d.y);
  return {std::clamp(center.x + d.x * t, 0.f, 1.f), std::clamp(center.y + d.y * t, 0.f, 1.f)};
}

// How far `degrees` lies past `start` in the direction of the sweep, in 0..360.
float Progress(float start, float degrees, bool clockwise) {
  const float turned = clockwise ? start - degrees : degrees - start;
  const float wrapped = std::fmod(turned, 360.f);
  // fmod keeps the sign of its input: going clockwise from 90 to 180 gives -90, which wraps to
  // 270.
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

std::vector<Vec2> LinearFill(ImageFillMethod method, int origin, float amount) {
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  if (method == ImageFillMethod::Horizontal) {
    origin == 1 ? x0 = 1 - amount : x1 = amount;
  } else {
    origin == 1 ? y0 = 1 - amount : y1 = amount;
  }
  return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

std::vector<Vec2> RadialFill(ImageFillMethod method, int origin, float amount, bool clockwise) {
  Vec2 center;
  float clockwiseStart = 0, turn = 0;
  switch (method) {
    case ImageFillMethod::Radial90: {
      static constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      center = kCorners[origin];
      // Lower-left runs clockwise from 90 (up) to 0 (right); each next corner starts a quarter
      // turn further clockwise.
      clockwiseStart = 90.f - 90.f * origin;
      turn = 90;
      break;
    }
    case ImageFillMethod::Radial180: {
      static constexpr Vec2 kEdges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      center = kEdges[origin];
      clockwiseStart = -180.f - 90.f * origin;
      turn = 180;
      break;
    }
    default:
      center = {0.5f, 0.5f};
      clockwiseStart = -90.f + 90.f * origin;
      turn = 360;
      break;
  }
  // Counter-clockwise fills start from the other end of the same arc.
  const float start = clockwise ? clockwiseStart : clockwiseStart - turn;
  const float sweep = turn * amount;
  const float end = clockwise ? start - sweep : start + sweep;

  std::vector<std::pair<float, Vec2>> corners;
  for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    const Vec2 d = corner - center;
    // A Radial90 centre is itself a corner, and that corner has no direction to measure.
    if (d.SqrLength() < kEpsilon) continue;
    const float progress = Progress(start, std::atan2(d.y, d.x) * kRadToDeg, clockwise);
    // Corners on the first or last ray are dropped, as ExitPoint already yields those points.
    if (progress > 1e-3f && progress < sweep - 1e-3f) corners.emplace_back(progress, corner);
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  // Radial360 from the top, clockwise, at 0.25: start is 90 and end 0, so the fan is (0.5, 0.5),
  // (0.5, 1), (1, 1), (1, 0.5).
  std::vector<Vec2> fan{center, ExitPoint(center, start)};
  for (const auto& [progress, corner] : corners) fan.push_back(corner);
  fan.push_back(ExitPoint(center, end));
  return fan;
}

}  // namespace

std::vector<Vec2> ImageFillPolygon(const Rect& rect, ImageFillMethod method, int origin, float amount, bool clockwise) {
  if (!(amount > 0)) return {};  // NaN included
  amount = std::min(amount, 1.f);
  const bool linear = method == ImageFillMethod::Horizontal || method == ImageFillMethod::Vertical;
  // Origins out of range count as 0, which also keeps the indices into kCorners and kEdges valid.
  if (origin < 0 || origin > (linear ? 1 : 3)) origin = 0;
  std::vector<Vec2> unit = linear ? LinearFill(method, origin, amount) : RadialFill(method, origin, amount, clockwise);
  for (Vec2& p : unit) p = {rect.x + p.x * rect.width, rect.y + p.y * rect.height};
  return unit;
}

}  // namespace engine
