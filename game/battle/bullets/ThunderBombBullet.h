#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/battle/Bullet.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// The net a bolt leaves where it hit: only the first virus it touches takes its damage, every one
// it touches is caught in it. Its animation ends it by sending "Clean". Template fields: "bulletType",
// "range", "anim".
class ThunderBombBullet : public Bullet {
 public:
  static constexpr const char* NAME = "anim_bullet_bomb_5";
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::Collider> range;
  engine::Ref<engine::Animator> anim;

  void Awake() override;
  void OnTriggerLogic(float ballValue) override;

  void SetProperty(float atk, float scale);
};

}  // namespace drovelGame
