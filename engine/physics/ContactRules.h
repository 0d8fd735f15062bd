#pragma once

#include <box2d/b2_world_callbacks.h>

namespace engine {

class Collider;
class PhysicsLayers;
struct PhysicsBody;

// Decides which pairs of colliders have contacts at all (see Collider for the rules), for the
// physics library's solid contacts and for our own trigger pairs alike. The library asks when two
// solids first come near each other and again after a refilter; trigger pairs are asked every step.
class ContactRules : public b2ContactFilter {
 public:
  explicit ContactRules(const PhysicsLayers& layers) : layers_(layers) {}

  bool Meet(const Collider& a, const PhysicsBody& bodyA, const Collider& b, const PhysicsBody& bodyB) const;
  // The first of Meet's tests, on the layers alone: most pairs fail it.
  bool LayersMeet(int layerA, int layerB) const;
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

 private:
  const PhysicsLayers& layers_;
};

}  // namespace engine
