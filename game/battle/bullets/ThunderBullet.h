#pragma once

#include "game/battle/Bullet.h"
#include "game/core/GameGlobalData.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// Side weapon 4's bolt: it zig-zags upward within one unit of its launch line, and a hit leaves a
// thunder net behind. Template field: "bulletType".
class ThunderBullet : public Bullet {
 public:
  static constexpr float kSwing = 1;  // how far the bolt strays from its launch x
  static constexpr float kFieldHalfHeight = GameGlobalData::SCENE_HEIGHT_HALF;
  static void Register(engine::ComponentRegistry& registry);

  void Awake() override;
  void Update() override;
  void OnTriggerLogic(float ballValue) override;

  // `distance` is the bolt's speed; `startAngle` its first heading off vertical.
  void SetProperty(float atk, float scale, float netScale, float distance, float startAngle);
  // Launches from where it stands.
  void OnStart();

  float startAngle() const { return _startAngle; }

 private:
  void Bombing();

  float _spriteWideHalf = 0;  // at scale one
  float _wideHalf = 0;
  float _netScale = 0;
  float _startAngle = 0;
  float _tempPlayerShootPos = 0;
};

}  // namespace drovelGame
