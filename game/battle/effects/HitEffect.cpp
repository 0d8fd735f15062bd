/*
 * Shows hit sparks, with one class per order name that differs in the pool it draws from and its
 * cap. The base takes an object and places it, and shows nothing when the pool has none to give.
 * The main-gun kind also turns its spark.
 */
#include "game/battle/effects/HitEffect.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/effects/EffectBehaviour.h"
#include "game/core/ResPath.h"

namespace drovelGame {

// The order serves both as pool key and as the last part of the template path.
HitEffect::HitEffect(const std::string& order, int countMax)
    : _source(order, std::string(ResPath::HIT_EFFECT_ROOT) + order, countMax) {}

void HitEffect::Spawn(engine::Vec3 position) {
  if (EffectBehaviour* effect = _source.Take()) PooledEffectSource::Place(*effect, position);
}

void HitEffect::Spawn(engine::Vec3 position, engine::Vec3 scale) {
  if (EffectBehaviour* effect = _source.Take()) PooledEffectSource::Place(*effect, position, scale);
}

void HitEffect::Spawn(engine::Vec3 position, engine::Vec3 scale, int index) {
  (void)position;
  (void)scale;
  (void)index;
}

HitMainEffect::HitMainEffect() : HitEffect(ResPath::HIT_EFFECT_0, 15) {}

// Only this overload turns the spark; the inherited one with a scale leaves its angle alone.
void HitMainEffect::Spawn(engine::Vec3 position) {
  EffectBehaviour* effect = _source.Take();
  if (!effect) return;
  PooledEffectSource::Place(*effect, position);
  if (engine::Transform* spark = effect->GetSpriteRenderer(0)) {
    // Sets the angle rather than adding to it, so a reused spark carries nothing over from its
    // last hit.
    spark->SetLocalRotation(static_cast<float>(effect->world().random().Range(0, 360)));
  }
}

HitWeaponFireEffect::HitWeaponFireEffect() : HitEffect(ResPath::HIT_EFFECT_1) {}
HitWeaponLaserEffect::HitWeaponLaserEffect() : HitEffect(ResPath::HIT_EFFECT_2) {}
HitWeaponRocketEffect::HitWeaponRocketEffect() : HitEffect(ResPath::HIT_EFFECT_3) {}
HitWeaponThunderEffect::HitWeaponThunderEffect() : HitEffect(ResPath::HIT_EFFECT_4, 20) {}
HitWeaponBoomerangEffect::HitWeaponBoomerangEffect() : HitEffect(ResPath::HIT_EFFECT_5) {}

}  // namespace drovelGame
