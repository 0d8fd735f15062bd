#pragma once

#include "engine/core/Math.h"

namespace engine {

// One live particle of a particle system. Positions are in the system's simulation space (local
// to its object, or world).
struct Particle {
  Vec3 position;
  Vec3 velocity;            // units per second
  Color startColor;         // the colour it was born with; the system's colour over lifetime tints it
  float startSize = 1;      // world units
  float startLifetime = 1;  // seconds
  float remainingLifetime = 1;

  // 0 at birth, 1 at death.
  float age01() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
};

}  // namespace engine
