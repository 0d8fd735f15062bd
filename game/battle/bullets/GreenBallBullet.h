#pragma once

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Bullet.h"
#include "game/core/GameGlobalData.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// A ball that climbs bouncing between the side walls and ends at its third hit or at the top.
// Template fields: "bulletType", "spriteRenderer".
class GreenBallBullet : public Bullet {
 public:
  static constexpr int kHits = 3;
  static constexpr float kFieldHalfWidth = GameGlobalData::SCENE_WIDE_HALF;
  static constexpr float kFieldHalfHeight = GameGlobalData::SCENE_HEIGHT_HALF;
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::SpriteRenderer> spriteRenderer;

  void Awake() override;
  void Update() override;
  void Init() override;
  void OnTriggerLogic(float ballValue) override;
  void Clean() override;
  void PlaySound() override;

  void SetProperty(float atk, float scale, float speed);
  // Heads 20 degrees off vertical, to the left for `dir` 1.
  void SetMoveSpeed(float dir);

  int count() const { return _count; }

 private:
  void Head(float angle);

  int _count = kHits;
  float _wideHalf = 0;
  float _angle = 20;
};

}  // namespace drovelGame
