#include "engine/physics/ContactRules.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsLayers.h"

#include <box2d/b2_fixture.h>

namespace engine {
namespace {

bool Related(const GameObject& a, const GameObject& b) {
  return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

}  // namespace

bool ContactRules::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const PhysicsBody& a = BodyOf(*fixtureA);
  const PhysicsBody& b = BodyOf(*fixtureB);
  if (!layers_.Collides(a.layer, b.layer)) return false;
  const bool familyAllowed =
      ColliderOf(*fixtureA)->contactsWithOwnHierarchy() || ColliderOf(*fixtureB)->contactsWithOwnHierarchy();
  if (!familyAllowed && Related(*a.object, *b.object)) return false;
  const RigidbodyType2D typeA = a.type(), typeB = b.type();
  if (fixtureA->IsSensor() || fixtureB->IsSensor()) {
    return typeA != RigidbodyType2D::Static || typeB != RigidbodyType2D::Static;
  }
  return typeA == RigidbodyType2D::Dynamic || typeB == RigidbodyType2D::Dynamic;
}

}  // namespace engine
