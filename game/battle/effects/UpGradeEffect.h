#pragma once

#include "game/battle/IEffectAction.h"
#include "game/battle/effects/PooledEffectSource.h"

namespace drovelGame {

// The sparkle over the craft when an upgrade is bought.
class UpGradeEffect : public IEffectAction {
 public:
  UpGradeEffect();

  void Spawn(engine::Vec3 position) override { (void)position; }
  void Spawn(engine::Vec3 position, engine::Vec3 scale) override;
  void Spawn(engine::Vec3 position, engine::Vec3 scale, int index) override {
    (void)position;
    (void)scale;
    (void)index;
  }
  void Clean() override {}

 private:
  PooledEffectSource _source;
};

}  // namespace drovelGame
