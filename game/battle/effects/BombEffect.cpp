/*
 * Shows a pooled explosion with a randomly picked animation, then passes the same index to the
 * chips so that both match. When the pool yields nothing, the chips and their light are skipped
 * too.
 */
#include "game/battle/effects/BombEffect.h"

#include "engine/core/World.h"
#include "game/battle/effects/EffectBehaviour.h"
#include "game/core/ResPath.h"

#include <string>

namespace drovelGame {

BombEffect::BombEffect()
    : _source(ResPath::VENOM_BOMB_EFFECT, std::string(ResPath::VENOM_BOMB_EFFECT_ROOT) + ResPath::VENOM_BOMB_EFFECT,
              COUNT_MAX) {}

void BombEffect::Spawn(engine::Vec3 position, engine::Vec3 scale) {
  EffectBehaviour* effect = _source.Take();
  if (!effect) return;
  PooledEffectSource::Place(*effect, position, scale);
  // The index must stay within 0 to 3.
  const int index = effect->world().random().Range(0, _length);
  effect->Play(_animNames[static_cast<size_t>(index)]);
  _chipEffect.Spawn(position, scale, index);
}

}  // namespace drovelGame
