/*
 * Shows the smoke at a position, reusing a free object or making another, since without a cap a
 * busy pool never blocks a new one.
 */
#include "game/battle/effects/SomkeEffect.h"

#include "game/battle/effects/EffectBehaviour.h"
#include "game/core/ResPath.h"

#include <string>

namespace drovelGame {

SomkeEffect::SomkeEffect()
    : _source(ResPath::PLAYER_EFFECT_DIE_SMOKE,
              std::string(ResPath::PLAYER_EFFECT_DIE_ROOT) + ResPath::PLAYER_EFFECT_DIE_SMOKE,
              PooledEffectSource::kNoLimit) {}

void SomkeEffect::Spawn(engine::Vec3 position) {
  if (EffectBehaviour* effect = _source.Take()) PooledEffectSource::Place(*effect, position);
}

}  // namespace drovelGame
