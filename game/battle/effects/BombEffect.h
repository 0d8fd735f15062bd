/*
 * Declares the handler that pairs an explosion pool with a chip handler; only the overload taking
 * position and scale shows anything.
 */
#pragma once

#include "game/battle/IEffectAction.h"
#include "game/battle/effects/ChipEffect.h"
#include "game/battle/effects/PooledEffectSource.h"

#include <array>

namespace drovelGame {

// A virus explosion: one of four animations, then the chips in the matching colour.
class BombEffect : public IEffectAction {
 public:
  // Caps the objects made: with ten made and none free, a further explosion is dropped.
  static constexpr int COUNT_MAX = 10;
  static constexpr int _length = 4;
  // Position matters: entry i plays together with entry i of ChipEffect::_colors, so the two
  // arrays must keep the same order and length.
  static constexpr std::array<const char*, _length> _animNames{"anim_venom_bomb_1", "anim_venom_bomb_2",
                                                               "anim_venom_bomb_3", "anim_venom_bomb_4"};

  BombEffect();

  void Spawn(engine::Vec3 position) override { (void)position; }
  void Spawn(engine::Vec3 position, engine::Vec3 scale) override;
  void Spawn(engine::Vec3 position, engine::Vec3 scale, int index) override {
    (void)position;
    (void)scale;
    (void)index;
  }
  void Clean() override {}

  const PooledEffectSource& source() const { return _source; }
  const ChipEffect& chips() const { return _chipEffect; }

 private:
  PooledEffectSource _source;
  ChipEffect _chipEffect;
};

}  // namespace drovelGame
