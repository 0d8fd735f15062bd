#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/effects/PooledEffectSource.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

namespace drovelGame {

class EffectBehaviour;

// The revive shock wave: a trigger tagged "ImpactWave" on the child "ColliderImpactWave" that grows
// upward from just above the craft and pushes the viruses it meets away.
class ImpactWaveEffect {
 public:
  static constexpr float kRise = 0.5f;
  static constexpr float kGrowSeconds = 2.7f;

  ImpactWaveEffect();

  void Spawn(engine::Vec3 position);

  // The wave last shown, or null.
  EffectBehaviour* shown() const { return _this.Get(); }
  // Layers the debug check looks at.
  int layerMask = engine::Physics2D::kAllLayers;

 private:
  // Logs whether anything already stands in the wave's box.
  void DebugCheck(const engine::Transform& collider) const;

  PooledEffectSource _source;
  engine::Ref<EffectBehaviour> _this;
  engine::Ref<engine::BoxCollider2D> _colliderHit;
};

}  // namespace drovelGame
