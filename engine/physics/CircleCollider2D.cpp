/*
 * Turns a circle's radius and offset into a scaled shape for the physics world, asking for a
 * rebuild only when the radius really changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

ColliderShape CircleCollider2D::ShapeFor(Vec2 scale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Circle;
  shape.center = {offset().x * scale.x, offset().y * scale.y};
  // A circle cannot become an ellipse, so uneven scale uses the larger magnitude: radius 0.5 at
  // scale (-3, 2) gives 1.5. The radius itself keeps its sign, and a negative one makes the shape
  // empty.
  shape.radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
  return shape;
}

void CircleCollider2D::Register(ComponentRegistry& registry) {
  auto builder = registry.Register<CircleCollider2D>("CircleCollider2D");
  builder.Field("radius", &CircleCollider2D::radius_);
  RegisterCommonFields(builder);
}

}  // namespace engine
