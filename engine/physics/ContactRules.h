#pragma once

#include <box2d/b2_world_callbacks.h>

namespace engine {

class PhysicsLayers;

// Decides which pairs of colliders have contacts at all (see Collider for the rules). The physics
// library asks when two colliders first come near each other and again after a refilter.
class ContactRules : public b2ContactFilter {
 public:
  explicit ContactRules(const PhysicsLayers& layers) : layers_(layers) {}

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

 private:
  const PhysicsLayers& layers_;
};

}  // namespace engine
