#pragma once

#include "game/battle/Bullet.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// A rocket's blast: it stands where the rocket hit, hurting what it covers, with the rocket's blast
// effect. Contacts are found in the fixed physics steps, which in slow motion (or above 60 Hz) come
// less often than frames: it stays for one frame and until a physics step has seen it.
// Template field: "bulletType".
class RockBombBullet : public Bullet {
 public:
  static constexpr unsigned kBlastEffect = 5;
  static void Register(engine::ComponentRegistry& registry);

  void Awake() override { AwakeInit(); }
  void FixedUpdate() override;
  void Update() override;
  void Clean() override;

  void SetProperty(float atk, float scale);
  // Stands at `position` (world) from now on.
  void OnStart(engine::Vec3 position);

 private:
  float _scale = 0;
  bool _standing = false;  // placed, and no physics step has run since
  bool _seen = false;      // a physics step ran while it stood
};

}  // namespace drovelGame
