#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

#include <cstdint>

class b2Fixture;

namespace engine {

class ComponentRegistry;
class Rigidbody2D;
struct PhysicsBody;

// The base of the 2D colliders. A collider belongs to the body of its own object: the object's
// Rigidbody2D when it has one, otherwise a static body that follows the transform. It takes part
// in contacts and queries while it is enabled and its object is active in the hierarchy; going
// away ends its contacts with exit callbacks.
//
// Contacts are reported to every component of both objects (enabled or not, as long as the object
// is active). Two colliders meet, as triggers or solids, when at least one of their bodies is
// dynamic or kinematic with full contacts (other static and kinematic bodies meet only those, as
// in the engine the game was written for), their layers touch, and neither object is the other's ancestor (unless
// either collider allows it). Two triggers meet too.
class Collider : public Component {
 public:
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);
  // Contacts with colliders of this object's own ancestors and descendants (off by default).
  bool contactsWithOwnHierarchy() const { return contactsWithOwnHierarchy_; }
  void SetContactsWithOwnHierarchy(bool allowed);

  // The live rigidbody of this object, or null for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  // Creation order among the world's colliders; contacts are reported in this order.
  uint64_t sequence() const { return link_.sequence; }

  void OnEnable() override;
  void OnDisable() override;
  ~Collider() override;

  // The shape in the body's frame for the object's world scale.
  virtual ColliderShape ShapeFor(Vec2 scale) const = 0;

 protected:
  Collider() = default;
  Collider(const Collider&) = default;

  // The shape's settings changed: the physics world rebuilds it.
  void ShapeChanged();
  template <typename Builder>
  static void RegisterCommonFields(Builder& builder) {
    builder.template Field<Vec2>("offset", &Collider::offset_)
        .template Field<bool>("isTrigger", &Collider::isTrigger_)
        .template Field<bool>("contactsWithOwnHierarchy", &Collider::contactsWithOwnHierarchy_);
  }

 private:
  friend class Physics2D;
  friend class ShapeIndex;

  // Where the physics world keeps this collider; a copy is not registered anywhere.
  struct Link {
    PhysicsBody* body = nullptr;
    ColliderShape shape;           // as last built for the body's scale; empty while not built
    bool trigger = false;          // built as a trigger: no fixture (see TriggerPairs)
    bool swept = false;            // built as a solid of a body with full kinematic contacts: no fixture
    b2Fixture* fixture = nullptr;  // a built solid's
    uint64_t sequence = 0;
    int indexLayer = -1;  // where the query index last put it
    uint32_t indexSlot = ~0u;
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) { return *this; }
  };

  Vec2 offset_;
  bool isTrigger_ = false;
  bool contactsWithOwnHierarchy_ = false;
  Link link_;
};

}  // namespace engine
