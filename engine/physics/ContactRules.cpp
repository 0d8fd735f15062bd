#include "engine/physics/ContactRules.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsLayers.h"

#include <box2d/b2_fixture.h>

namespace engine {
namespace {

bool Related(const PhysicsBody& a, const PhysicsBody& b) {
  if (!a.underBody && !b.underBody) return false;  // neither is below another body, the common case
  return a.object->transform().IsChildOf(b.object->transform()) ||
         b.object->transform().IsChildOf(a.object->transform());
}

}  // namespace

bool ContactRules::Meet(const Collider& a, const PhysicsBody& bodyA, const Collider& b,
                        const PhysicsBody& bodyB) const {
  if (&bodyA == &bodyB) return false;
  if (!layers_.Collides(bodyA.layer, bodyB.layer)) return false;
  if (!bodyA.meetsEveryType() && !bodyB.meetsEveryType()) return false;
  const bool familyAllowed = a.contactsWithOwnHierarchy() || b.contactsWithOwnHierarchy();
  return familyAllowed || !Related(bodyA, bodyB);
}

bool ContactRules::LayersMeet(int layerA, int layerB) const { return layers_.Collides(layerA, layerB); }

// Each fixture carries its body's layer as its group, so that most pairs are refused without
// reaching the bodies.
bool ContactRules::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  if (!LayersMeet(fixtureA->GetFilterData().groupIndex, fixtureB->GetFilterData().groupIndex)) return false;
  return Meet(*ColliderOf(*fixtureA), BodyOf(*fixtureA), *ColliderOf(*fixtureB), BodyOf(*fixtureB));
}

}  // namespace engine
