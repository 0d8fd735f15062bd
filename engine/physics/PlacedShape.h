#pragma once

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace engine {

// An axis-aligned rectangle in world units.
// The bits of a float, flipped so that they sort as the numbers do: sorting plain numbers is
// several times quicker than sorting records.
inline uint32_t OrderedBits(float value) {
  const auto bits = std::bit_cast<uint32_t>(value);
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

struct Bounds2D {
  Vec2 min, max;

  bool Overlaps(const Bounds2D& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
};

// A collider's shape placed in the world: a circle, or a box turned with its body.
struct PlacedShape {
  ColliderShape::Kind kind = ColliderShape::Kind::Circle;
  Vec2 center;
  float radius = 0;  // circle
  Vec2 halfSize;     // box
  Vec2 axis{1, 0};   // the box's own x axis in the world: (cos, sin) of its rotation

  // `shape` in the frame of a body at `position` whose x axis is `axis`.
  static PlacedShape Place(const ColliderShape& shape, Vec2 position, Vec2 axis);
  static PlacedShape Circle(Vec2 center, float radius);
  static PlacedShape Box(Vec2 center, Vec2 halfSize, float radians);

  Bounds2D bounds() const;
};

// Whether the two shapes share a point (touching counts).
bool Overlaps(const PlacedShape& a, const PlacedShape& b);

struct SegmentHit {
  float fraction = 0;  // of the segment's length
  Vec2 point;
  Vec2 normal;  // the shape's outward normal where the segment enters
};

// Where the segment from `from` to `to` enters the shape; nothing when it misses it or starts inside.
std::optional<SegmentHit> Intersect(const PlacedShape& shape, Vec2 from, Vec2 to);

}  // namespace engine
