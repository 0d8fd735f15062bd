#pragma once

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Bullet.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// The main gun's bullet. It flies on the gun's tweens and ends at the end of its flight or at its
// first hit. Its sprite shows whether bullets are enhanced and whether they carry coins.
// Template fields: "bulletType", "NormalStateSp", "EnhancedStateSp", "CoinBulletStateSp",
// "EnhancedCoinBulletStateSp".
class SmallBullet : public Bullet {
 public:
  static void Register(engine::ComponentRegistry& registry);

  engine::SpritePtr NormalStateSp;
  engine::SpritePtr EnhancedStateSp;
  engine::SpritePtr CoinBulletStateSp;
  engine::SpritePtr EnhancedCoinBulletStateSp;

  void Awake() override;
  void OnTriggerLogic(float ballValue) override;
  void Clean() override;
  void PlaySound() override;

  // Takes the attack and the sprite of the bullets' current state.
  void SetPropter(float atk);
  // Forms up at `rowPos` in `rowSeconds`, then flies straight up to `endY` in `flightSeconds`,
  // where it goes back to the pool.
  void Fly(engine::Vec3 rowPos, float rowSeconds, float endY, float flightSeconds);

  // The sprite's width in world units: the spacing of a row of bullets.
  float wide() const { return _wide; }

 private:
  engine::Ref<engine::SpriteRenderer> _renderer;
  float _wide = 0;
};

}  // namespace drovelGame
