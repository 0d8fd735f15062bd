#pragma once

#include "engine/timing/Timer.h"
#include "game/battle/Bullet.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// A rocket's blast: it stands where the rocket hit for one frame, hurting what it covers, with the
// rocket's blast effect. Template field: "bulletType".
class RockBombBullet : public Bullet {
 public:
  static constexpr unsigned kBlastEffect = 5;
  static void Register(engine::ComponentRegistry& registry);

  void Awake() override { AwakeInit(); }
  void Clean() override;

  void SetProperty(float atk, float scale);
  // Stands at `position` (world) until the next frame.
  void OnStart(engine::Vec3 position);

 private:
  float _scale = 0;
  engine::Timer _timer;
};

}  // namespace drovelGame
