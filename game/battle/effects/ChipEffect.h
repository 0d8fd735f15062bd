#pragma once

#include "engine/core/Math.h"
#include "game/battle/IEffectAction.h"
#include "game/battle/effects/PooledEffectSource.h"

#include <array>

namespace drovelGame {

// The chips and the light of a virus explosion; the chips take the colour of the explosion's index.
class ChipEffect : public IEffectAction {
 public:
  static constexpr int COUNT_MAX = 2;
  static constexpr std::array<engine::Color, 4> _colors{
      engine::Color::FromBytes(196, 60, 255), engine::Color::FromBytes(36, 255, 30),
      engine::Color::FromBytes(30, 201, 255), engine::Color::FromBytes(215, 255, 30)};

  ChipEffect();

  void Spawn(engine::Vec3 position) override { (void)position; }
  void Spawn(engine::Vec3 position, engine::Vec3 scale) override {
    (void)position;
    (void)scale;
  }
  // The light first, placed and scaled; then the chips in colour `index`, at a quarter of the scale.
  void Spawn(engine::Vec3 position, engine::Vec3 scale, int index) override;
  void Clean() override {}

  const PooledEffectSource& chips() const { return _chip; }

 private:
  PooledEffectSource _chip;
  // Made without a cap of its own: only while fewer than COUNT_MAX chips have been made.
  PooledEffectSource _light;
};

}  // namespace drovelGame
