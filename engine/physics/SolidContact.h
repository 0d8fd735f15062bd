#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/PlacedShape.h"

#include <array>
#include <optional>

namespace engine {

// Two solid shapes touching as the physics library would judge them: within its contact skin, with
// its contact normal and points, for the solid contacts the engine finds itself (see TriggerPairs).
struct SolidContact {
  // The margin within which the library counts shapes with a box among them as touching.
  static float Skin();

  Vec2 normal;  // from the first shape toward the second
  int pointCount = 0;
  std::array<ContactPoint2D, 2> points{};  // normals as `normal`

  // The same contact seen from the second shape.
  SolidContact Reversed() const;
  // Nothing when the shapes do not touch.
  static std::optional<SolidContact> Between(const PlacedShape& first, const PlacedShape& second);
};

}  // namespace engine
