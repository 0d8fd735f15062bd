#pragma once

#include "game/battle/IEffectAction.h"
#include "game/battle/effects/PooledEffectSource.h"

#include <string>

namespace drovelGame {

// A bullet's hit spark: pooled objects of one order from "GameEffect/HitEffect/<order>", at most
// `countMax` of them ever made.
class HitEffect : public IEffectAction {
 public:
  static constexpr int kCountMax = 10;

  void Spawn(engine::Vec3 position) override;
  void Spawn(engine::Vec3 position, engine::Vec3 scale) override;
  void Spawn(engine::Vec3 position, engine::Vec3 scale, int index) override;
  void Clean() override {}

  const PooledEffectSource& source() const { return _source; }

 protected:
  explicit HitEffect(const std::string& order, int countMax = kCountMax);
  PooledEffectSource _source;
};

// Main-gun hit: its spark turns to a random angle each time.
class HitMainEffect : public HitEffect {
 public:
  HitMainEffect();
  void Spawn(engine::Vec3 position) override;
  using HitEffect::Spawn;
};

class HitWeaponFireEffect : public HitEffect {
 public:
  HitWeaponFireEffect();
};

// Laser and defense-bullet hits.
class HitWeaponLaserEffect : public HitEffect {
 public:
  HitWeaponLaserEffect();
};

class HitWeaponRocketEffect : public HitEffect {
 public:
  HitWeaponRocketEffect();
};

// The thunder bomb's net, which many viruses show at once.
class HitWeaponThunderEffect : public HitEffect {
 public:
  HitWeaponThunderEffect();
};

class HitWeaponBoomerangEffect : public HitEffect {
 public:
  HitWeaponBoomerangEffect();
};

}  // namespace drovelGame
