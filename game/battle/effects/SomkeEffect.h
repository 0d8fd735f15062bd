/*
 * Declares a handler that reacts only to the position overload of Spawn; the overloads with a
 * scale or an index do nothing, so calling them shows no smoke.
 */
#pragma once

#include "game/battle/IEffectAction.h"
#include "game/battle/effects/PooledEffectSource.h"

namespace drovelGame {

// The craft's death smoke.
class SomkeEffect : public IEffectAction {
 public:
  SomkeEffect();

  void Spawn(engine::Vec3 position) override;
  void Spawn(engine::Vec3 position, engine::Vec3 scale) override {
    (void)position;
    (void)scale;
  }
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
