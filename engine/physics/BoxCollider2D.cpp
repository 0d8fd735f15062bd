/*
 * Turns a box's size and offset into a scaled shape for the physics world, asking for a rebuild
 * only when the size really changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/ComponentRegistry.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider2D::ShapeFor(Vec2 scale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = {offset().x * scale.x, offset().y * scale.y};
  // A mirrored object has a negative scale, and a negative half size would count as empty, hence
  // the absolute values. Size (2, 4) at scale (-3, 0.5) gives half sizes (3, 1), while the centre
  // keeps the sign and mirrors.
  shape.halfSize = {std::abs(size_.x * scale.x) * 0.5f, std::abs(size_.y * scale.y) * 0.5f};
  return shape;
}

void BoxCollider2D::Register(ComponentRegistry& registry) {
  auto builder = registry.Register<BoxCollider2D>("BoxCollider2D");
  builder.Field("size", &BoxCollider2D::size_);
  RegisterCommonFields(builder);
}

}  // namespace engine
