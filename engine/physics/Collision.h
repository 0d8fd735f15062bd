#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {

class Collider;
class GameObject;

struct ContactPoint2D {
  Vec2 point;            // world position
  Vec2 normal;           // from the other object toward this one, as the collision's normal
  float separation = 0;  // negative while the shapes overlap
};

// What a component learns when its object's solid collider starts or stops touching another.
// The normal points from the other object toward this one: a body resting on a floor gets (0, 1),
// the floor gets (0, -1). An exit carries no contact points (the shapes no longer touch) and a
// zero normal.
struct Collision {
  Collider* collider = nullptr;      // the other object's collider
  Collider* thisCollider = nullptr;  // this object's collider in the contact
  Vec2 normal;
  int contactCount = 0;
  std::array<ContactPoint2D, 2> contacts{};

  GameObject& gameObject() const;  // the other object
  const ContactPoint2D& GetContact(int index) const;
};

}  // namespace engine
