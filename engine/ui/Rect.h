#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Lower and left edges inside, upper and right edges outside, so that two rectangles that
  // share an edge never both contain a point on it.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
