#pragma once

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Bullet.h"
#include "game/core/GameGlobalData.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// Side weapon 1's fire ball: straight along its launch angle; it bursts after climbing 7 units and
// ends at its first hit or when it leaves the field. Template fields: "bulletType", "sprRenderer".
class FireBallBullet : public Bullet {
 public:
  static constexpr float kBurstClimb = 7;
  static constexpr float kFieldHalfWidth = GameGlobalData::SCENE_WIDE_HALF;
  static constexpr float kFieldHalfHeight = GameGlobalData::SCENE_HEIGHT_HALF;
  static constexpr unsigned kBurstEffect = 3;
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::SpriteRenderer> sprRenderer;

  void Awake() override;
  void Update() override;
  void OnTriggerLogic(float ballValue) override;
  void Clean() override;

  void SetProperty(float atk, float speed);
  // Faces and heads `angle` degrees off vertical (counter-clockwise).
  void SetMoveSpeed(float angle);
  // Grows from half size as it leaves the muzzle.
  void ScaleTween();

 private:
  float _wideHalf = 0;
  float _topPos = 0;
  engine::Vec3 _scaleTo{0.5f, 0.5f, 1};
  engine::Vec3 _scaleFrom{1.2f, 1.2f, 1};
  float _moveDistance = 0;
};

}  // namespace drovelGame
