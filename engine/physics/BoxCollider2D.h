#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A rectangle centred on the object's position plus the offset, turned with the object. Size and
// offset scale with the object's world scale.
class BoxCollider2D : public Collider {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

  ColliderShape ShapeFor(Vec2 scale) const override;

  // Template fields: "size", "offset", "isTrigger", "contactsWithOwnHierarchy".
  static void Register(ComponentRegistry& registry);

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
