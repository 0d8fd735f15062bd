#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Bullet.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// Side weapon 0's spinning boomerang: straight up to the top of the screen, then home to the
// muzzle that threw it, passing through viruses on the way. Template fields: "bulletType", "sprRenderer".
class BoomerangBullet : public Bullet {
 public:
  static constexpr float kCatchDistance = 0.5f;
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::SpriteRenderer> sprRenderer;  // the spinning sprite

  void Awake() override;
  void Update() override;
  void Clean() override;

  void SetProperty(float atk, float scale, float speed, engine::Transform* tranShoot);
  bool isBack() const { return _isBack; }

 private:
  bool _isBack = false;
  float _borderTop = 0;
  engine::Ref<engine::GameObject> _player;  // the muzzle to come back to
};

}  // namespace drovelGame
