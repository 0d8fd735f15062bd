/*
 * Shows the shock wave by stretching its collider child from flat to full height, then shrinking
 * it to nothing. Each Spawn takes an object from an uncapped pool, remembers it as the one last
 * shown, and finishes with a check that only writes to the log.
 */
#include "game/battle/effects/ImpactWaveEffect.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/effects/EffectBehaviour.h"
#include "game/core/ResPath.h"

#include <array>

namespace drovelGame {

ImpactWaveEffect::ImpactWaveEffect() : _source("ImpactWave", ResPath::ImpactWave, PooledEffectSource::kNoLimit) {}

void ImpactWaveEffect::Spawn(engine::Vec3 position) {
  EffectBehaviour* effect = _source.Take();
  if (!effect) return;
  _this = effect;
  engine::Transform* wave = effect->transform().Find("ColliderImpactWave");
  if (!wave) {
    engine::log::Warn("ImpactWave has no ColliderImpactWave");
    return;
  }
  _colliderHit = wave->gameObject().GetComponent<engine::BoxCollider2D>();
  PooledEffectSource::Place(*effect, position + engine::Vec3{0, kRise, 0});
  engine::TweenManager& tweens = effect->world().tweens();
  // A growth left over from an earlier use would otherwise go on alongside the new one, and its
  // completion would zero the scale too early.
  tweens.Kill(*wave);
  wave->SetLocalScale({1, 0, 1});
  // Holds a Ref, not a pointer, as the object may be destroyed before the growth ends.
  tweens.ScaleY(*wave, 1, kGrowSeconds).OnComplete([ref = engine::Ref<engine::GameObject>(&wave->gameObject())] {
    if (engine::GameObject* done = ref.Get()) done->transform().SetLocalScale({0, 0, 0});
  });
  DebugCheck(*wave);
}

void ImpactWaveEffect::DebugCheck(const engine::Transform& collider) const {
  engine::log::Info("ImpactWave Spawn");
  const engine::BoxCollider2D* box = _colliderHit.Get();
  if (!box) return;
  const engine::Vec2 at = collider.position().xy();
  std::array<engine::Collider*, 8> hits{};
  const int count =
      collider.gameObject().world().physics().OverlapArea(at - box->size(), at + box->size(), layerMask, hits);
  // The wave's own collider can be among the hits, so it is passed over; one other hit is enough
  // to log.
  for (int i = 0; i < count; ++i) {
    if (hits[static_cast<size_t>(i)] != box) {
      engine::log::Info("Wave is collision");
      return;
    }
  }
}

}  // namespace drovelGame
