#pragma once

#include "engine/core/Math.h"

namespace engine {

// A collider's shape in its body's frame, with the object's scale applied.
struct ColliderShape {
  enum class Kind { Circle, Box };

  Kind kind = Kind::Circle;
  Vec2 center;       // the scaled offset
  float radius = 0;  // circle
  Vec2 halfSize;     // box

  // Below this a shape degenerates (the physics library cannot build it).
  static constexpr float kSmallestExtent = 5e-5f;

  // A shape scaled flat (or sized zero) has no area and touches nothing.
  bool IsEmpty() const {
    if (kind == Kind::Circle) return !(radius >= kSmallestExtent);
    return !(halfSize.x >= kSmallestExtent && halfSize.y >= kSmallestExtent);
  }
};

}  // namespace engine
