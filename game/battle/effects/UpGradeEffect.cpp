/*
 * Shows the upgrade effect at a given position and scale from an uncapped pool, so a new object is
 * made whenever no free one is left.
 */
#include "game/battle/effects/UpGradeEffect.h"

#include "game/battle/effects/EffectBehaviour.h"
#include "game/core/ResPath.h"

#include <string>

namespace drovelGame {

UpGradeEffect::UpGradeEffect()
    : _source(ResPath::PLAYER_EFFECT_UPGRADE,
              std::string(ResPath::PLAYER_EFFECT_UPGRADE_ROOT) + ResPath::PLAYER_EFFECT_UPGRADE,
              PooledEffectSource::kNoLimit) {}

void UpGradeEffect::Spawn(engine::Vec3 position, engine::Vec3 scale) {
  if (EffectBehaviour* effect = _source.Take()) PooledEffectSource::Place(*effect, position, scale);
}

}  // namespace drovelGame
