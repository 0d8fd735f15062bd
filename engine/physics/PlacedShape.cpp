/*
 * Places circles and turned boxes in the world, bounds them, and tests them against each other and
 * against segments. Overlaps and Intersect choose a helper by shape kind; the box helpers either
 * move the other operand into the box's own frame or project onto its axes. Both ways rely on
 * `axis` having unit length. Nothing here keeps state.
 */
#include "engine/physics/PlacedShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// `v` turned from a frame whose x axis is `axis` into the world, and back.
Vec2 Rotate(Vec2 v, Vec2 axis) { return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x}; }
// The inverse of Rotate for a unit axis only: it applies the transpose and divides by nothing.
Vec2 Unrotate(Vec2 v, Vec2 axis) { return {v.x * axis.x + v.y * axis.y, v.y * axis.x - v.x * axis.y}; }
Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

bool CircleTouchesBox(const PlacedShape& circle, const PlacedShape& box) {
  const Vec2 local = Unrotate(circle.center - box.center, box.axis);
  // The box point nearest the circle's centre. A centre inside the box is its own nearest point,
  // at distance 0, so it touches. With half size (2, 1) and a local centre of (3, 0) the nearest
  // point is (2, 0), and a radius of 1 just touches.
  const Vec2 nearest{std::clamp(local.x, -box.halfSize.x, box.halfSize.x),
                     std::clamp(local.y, -box.halfSize.y, box.halfSize.y)};
  return (local - nearest).SqrLength() <= circle.radius * circle.radius;
}

// How far the box reaches along the unit direction `n` from its centre.
float Reach(const PlacedShape& box, Vec2 n) {
  return box.halfSize.x * std::abs(Vec2::Dot(box.axis, n)) +
         box.halfSize.y * std::abs(Vec2::Dot(Perpendicular(box.axis), n));
}

// Separating axes: two boxes touch unless one of their four edge directions parts them.
bool BoxesTouch(const PlacedShape& a, const PlacedShape& b) {
  const Vec2 between = b.center - a.center;
  for (Vec2 n : {a.axis, Perpendicular(a.axis), b.axis, Perpendicular(b.axis)}) {
    // Strictly greater, so boxes that only share an edge still touch. Two unturned boxes of half
    // width 1 with centres 2 apart along x compare 2 > 2 and are not parted.
    if (std::abs(Vec2::Dot(between, n)) > Reach(a, n) + Reach(b, n)) return false;
  }
  return true;
}

std::optional<SegmentHit> IntersectCircle(const PlacedShape& circle, Vec2 from, Vec2 to) {
  const Vec2 start = from - circle.center;
  const Vec2 along = to - from;
  const float a = along.SqrLength();
  const float b = Vec2::Dot(start, along);
  const float c = start.SqrLength() - circle.radius * circle.radius;
  // A start exactly on the rim has c = 0 and goes on: heading inwards it hits at t = 0, heading
  // outwards t is negative and it misses. The check on `a` also keeps the division below from a
  // zero divisor.
  if (c < 0 || a <= 0) return std::nullopt;  // starts inside, or no segment
  const float discriminant = b * b - a * c;
  if (discriminant < 0) return std::nullopt;
  // The smaller root of a*t^2 + 2*b*t + c = 0 is the entry. For a unit circle at the origin and a
  // segment from (-3, 0) to (1, 0), a = 16, b = -12 and c = 8, so t = (12 - 4) / 16 = 0.5, at (-1,
  // 0).
  const float t = (-b - std::sqrt(discriminant)) / a;
  if (t < 0 || t > 1) return std::nullopt;
  const Vec2 point = from + along * t;
  return SegmentHit{t, point, (point - circle.center).Normalized()};
}

// The slab test in the box's own frame.
std::optional<SegmentHit> IntersectBox(const PlacedShape& box, Vec2 from, Vec2 to) {
  const Vec2 start = Unrotate(from - box.center, box.axis);
  const Vec2 along = Unrotate(to - from, box.axis);
  const float starts[2] = {start.x, start.y};
  const float alongs[2] = {along.x, along.y};
  const float halves[2] = {box.halfSize.x, box.halfSize.y};
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  Vec2 normal;
  for (int i = 0; i < 2; ++i) {
    // Parallel to this pair of faces: dividing would be by zero, and the segment is either between
    // them all along or never.
    if (alongs[i] == 0) {
      if (std::abs(starts[i]) > halves[i]) return std::nullopt;
      continue;
    }
    float near = (-halves[i] - starts[i]) / alongs[i];
    float far = (halves[i] - starts[i]) / alongs[i];
    if (near > far) std::swap(near, far);
    // The last slab entered decides both the entry and the normal, which faces against the travel.
    // On an exact corner the x face wins, since a tie does not replace it.
    if (near > enter) {
      enter = near;
      normal = i == 0 ? Vec2{alongs[0] > 0 ? -1.f : 1.f, 0} : Vec2{0, alongs[1] > 0 ? -1.f : 1.f};
    }
    exit = std::min(exit, far);
  }
  // A segment of no length leaves `enter` at minus infinity, so it is dropped here too.
  if (enter > exit || enter < 0 || enter > 1) return std::nullopt;  // a miss, a start inside, or too short
  return SegmentHit{enter, from + (to - from) * enter, Rotate(normal, box.axis)};
}

}  // namespace

PlacedShape PlacedShape::Place(const ColliderShape& shape, Vec2 position, Vec2 axis) {
  PlacedShape placed;
  placed.kind = shape.kind;
  // The offset is turned but not scaled, so the shape must already be built for its body's scale.
  placed.center = position + Rotate(shape.center, axis);
  placed.radius = shape.radius;
  placed.halfSize = shape.halfSize;
  placed.axis = axis;
  return placed;
}

PlacedShape PlacedShape::Circle(Vec2 center, float radius) {
  PlacedShape placed;
  placed.center = center;
  placed.radius = radius;
  return placed;
}

PlacedShape PlacedShape::Box(Vec2 center, Vec2 halfSize, float radians) {
  PlacedShape placed;
  placed.kind = ColliderShape::Kind::Box;
  placed.center = center;
  placed.halfSize = halfSize;
  placed.axis = {std::cos(radians), std::sin(radians)};
  return placed;
}

Bounds2D PlacedShape::bounds() const {
  if (kind == ColliderShape::Kind::Circle) return {center - Vec2{radius, radius}, center + Vec2{radius, radius}};
  const float cosine = std::abs(axis.x), sine = std::abs(axis.y);
  // Absolute values make the reach cover all four corners: half size (2, 1) turned by 90 degrees
  // reaches (1, 2).
  const Vec2 reach{halfSize.x * cosine + halfSize.y * sine, halfSize.x * sine + halfSize.y * cosine};
  return {center - reach, center + reach};
}

bool Overlaps(const PlacedShape& a, const PlacedShape& b) {
  using Kind = ColliderShape::Kind;
  if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
    const float reach = a.radius + b.radius;
    return (a.center - b.center).SqrLength() <= reach * reach;
  }
  if (a.kind == Kind::Circle) return CircleTouchesBox(a, b);
  if (b.kind == Kind::Circle) return CircleTouchesBox(b, a);
  return BoxesTouch(a, b);
}

std::optional<SegmentHit> Intersect(const PlacedShape& shape, Vec2 from, Vec2 to) {
  return shape.kind == ColliderShape::Kind::Circle ? IntersectCircle(shape, from, to) : IntersectBox(shape, from, to);
}

}  // namespace engine
