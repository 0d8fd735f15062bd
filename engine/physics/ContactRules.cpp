#include "engine/physics/ContactRules.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsLayers.h"

#include <box2d/b2_fixture.h>

namespace engine {
namespace {

bool Related(const PhysicsBody& a, const PhysicsBody& b) {
  if (!a.parent && !b.parent) return false;  // two roots, the common case
  return a.object->transform().IsChildOf(b.object->transform()) || b.object->transform().IsChildOf(a.object->transform());
}

}  // namespace

bool ContactRules::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const PhysicsBody& a = BodyOf(*fixtureA);
  const PhysicsBody& b = BodyOf(*fixtureB);
  // The library itself pairs only bodies of which one is dynamic.
  if (!layers_.Collides(a.layer, b.layer)) return false;
  const bool familyAllowed =
      ColliderOf(*fixtureA)->contactsWithOwnHierarchy() || ColliderOf(*fixtureB)->contactsWithOwnHierarchy();
  return familyAllowed || !Related(a, b);
}

}  // namespace engine
