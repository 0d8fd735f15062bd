#include "engine/physics/ColliderShape.h"

namespace engine {
namespace {
// Below this a shape degenerates (the physics library cannot build it).
constexpr float kSmallestExtent = 5e-5f;
}  // namespace

bool ColliderShape::IsEmpty() const {
  if (kind == Kind::Circle) return !(radius >= kSmallestExtent);
  return !(halfSize.x >= kSmallestExtent && halfSize.y >= kSmallestExtent);
}

}  // namespace engine
