#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A circle around the object's position plus the offset. The radius scales with the larger of the
// object's world x and y scale.
class CircleCollider2D : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  ColliderShape ShapeFor(Vec2 scale) const override;

  // Template fields: "radius", "offset", "isTrigger", "contactsWithOwnHierarchy".
  static void Register(ComponentRegistry& registry);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
