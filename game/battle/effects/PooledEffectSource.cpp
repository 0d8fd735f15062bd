/*
 * Hands out effect objects, reusing a free one first and instantiating the template only when
 * permitted. New objects are put under the sprite layer; callers then place them themselves.
 */
#include "game/battle/effects/PooledEffectSource.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/EffectManager.h"
#include "game/battle/effects/EffectBehaviour.h"
#include "game/core/UIViewManager.h"

namespace drovelGame {

// `mayMake` replaces the source's own limit check and governs new objects only: a free one is
// returned even when it is false.
EffectBehaviour* PooledEffectSource::Take(bool mayMake) {
  if (EffectBehaviour* free = EffectManager::Instance().GetEffect(order_)) {
    free->gameObject().SetActive(true);
    return free;
  }
  if (!mayMake) return nullptr;
  ++count_;
  return Make();
}

EffectBehaviour* PooledEffectSource::Make() {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  engine::GameObject* made = world->Instantiate(resPath_);
  auto* effect = made->GetComponent<EffectBehaviour>();
  if (!effect) {
    // A missing template instantiates as an empty object: nothing to show, nothing to keep.
    engine::log::Warn("Effect template has no EffectBehaviour:{}", resPath_);
    world->Destroy(made);
    return nullptr;
  }
  if (engine::Transform* layer = UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE)) {
    // Done only when an object is made, since every SetParent raises the sorting orders again.
    effect->SetParent(*layer);
  }
  return effect;
}

// Leaves the scale alone, so a reused object keeps the one it last had.
void PooledEffectSource::Place(EffectBehaviour& effect, engine::Vec3 position) {
  effect.transform().SetLocalPosition(position);
}

void PooledEffectSource::Place(EffectBehaviour& effect, engine::Vec3 position, engine::Vec3 scale) {
  effect.transform().SetLocalPosition(position);
  effect.transform().SetLocalScale(scale);
}

}  // namespace drovelGame
