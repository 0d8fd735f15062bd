/*
 * Connects a collider's settings and lifetime to the physics world. Enabling adds the collider and
 * disabling removes it, while setters store the new value and then notify the physics world only
 * if the value differs and the collider has a body. A null body in the link means the collider is
 * not registered, so a change then is merely stored.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

void Collider::SetOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  ShapeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
  if (isTrigger == isTrigger_) return;
  isTrigger_ = isTrigger;
  ShapeChanged();
}

void Collider::SetContactsWithOwnHierarchy(bool allowed) {
  if (allowed == contactsWithOwnHierarchy_) return;
  contactsWithOwnHierarchy_ = allowed;
  // This setting affects which colliders may meet, not the geometry, so a refilter is requested
  // instead of a rebuild.
  if (link_.body) world().physics().RefilterCollider(*this);
}

Rigidbody2D* Collider::attachedRigidbody() const { return link_.body ? link_.body->rigidbody : nullptr; }

void Collider::ShapeChanged() {
  if (link_.body) world().physics().RefreshCollider(*this);
}

void Collider::OnEnable() { world().physics().AddCollider(*this); }

void Collider::OnDisable() { world().physics().RemoveCollider(*this); }

// Disabling always comes first; this only guards a collider torn down some other way.
Collider::~Collider() {
  if (link_.body) world().physics().RemoveCollider(*this, false);
}

}  // namespace engine
