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
  if (!layers_.Collides(a.layer, b.layer)) return false;
  const RigidbodyType2D typeA = a.type(), typeB = b.type();
  const bool typesTouch = fixtureA->IsSensor() || fixtureB->IsSensor()
                              ? typeA != RigidbodyType2D::Static || typeB != RigidbodyType2D::Static
                              : typeA == RigidbodyType2D::Dynamic || typeB == RigidbodyType2D::Dynamic;
  if (!typesTouch) return false;
  const bool familyAllowed =
      ColliderOf(*fixtureA)->contactsWithOwnHierarchy() || ColliderOf(*fixtureB)->contactsWithOwnHierarchy();
  return familyAllowed || !Related(a, b);
}

}  // namespace engine
