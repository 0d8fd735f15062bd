/*
 * Resolves the other object through its collider, which must not be null, and gives bounds-checked
 * access to contact points.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject& Collision::gameObject() const { return collider->gameObject(); }

const ContactPoint2D& Collision::GetContact(int index) const {
  // Static, so the reference returned for an index outside the contact count stays valid after the
  // call.
  static const ContactPoint2D none{};
  return index >= 0 && index < contactCount ? contacts[static_cast<size_t>(index)] : none;
}

}  // namespace engine
