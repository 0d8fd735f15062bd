#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;

// One collider crossed by a line cast.
struct RaycastHit2D {
  Collider* collider = nullptr;
  Vec2 point;          // where the line enters the collider
  Vec2 normal;         // the collider's surface normal there
  float distance = 0;  // from the start of the line
  float fraction = 0;  // of the line's length
};

}  // namespace engine
