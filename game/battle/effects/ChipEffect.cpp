/*
 * Shows a light and tinted chips from two pools, where the chip pool's count also decides whether
 * a new light may be made.
 */
#include "game/battle/effects/ChipEffect.h"

#include "game/battle/effects/EffectBehaviour.h"
#include "game/widgets/ParticleSystemWidget.h"
#include "game/core/ResPath.h"

#include <string>

namespace drovelGame {

ChipEffect::ChipEffect()
    : _chip(ResPath::BOMB_EFFECT_CHIP, std::string(ResPath::VENOM_BOMB_EFFECT_ROOT) + ResPath::BOMB_EFFECT_CHIP,
            COUNT_MAX),
      _light(ResPath::BOMB_EFFECT_LIGHT, std::string(ResPath::VENOM_BOMB_EFFECT_ROOT) + ResPath::BOMB_EFFECT_LIGHT,
             PooledEffectSource::kNoLimit) {}

void ChipEffect::Spawn(engine::Vec3 position, engine::Vec3 scale, int index) {
  // Asked before the chip is taken, as that may raise the count: with 0 or 1 chips made a light
  // can be made, with 2 only a free one is reused.
  if (EffectBehaviour* light = _light.Take(_chip.BelowLimit())) PooledEffectSource::Place(*light, position, scale);

  EffectBehaviour* chip = _chip.Take();
  if (!chip) return;
  // Any other index leaves the chip's colour as it was.
  if (index >= 0 && index < static_cast<int>(_colors.size())) {
    if (ParticleSystemWidget* particles = chip->particleWidget())
      particles->SetColor(_colors[static_cast<size_t>(index)]);
  }
  PooledEffectSource::Place(*chip, position, scale / 4);
}

}  // namespace drovelGame
