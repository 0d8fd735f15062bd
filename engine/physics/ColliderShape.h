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

  // A shape scaled flat (or sized zero) has no area and touches nothing.
  bool IsEmpty() const;
};

}  // namespace engine
