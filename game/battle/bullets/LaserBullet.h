#pragma once

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Bullet.h"
#include "game/core/GameGlobalData.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// A beam from where it stands to the top of the field: it widens in 0.1 s, narrows away in 0.3 s
// and ends. Template fields: "bulletType", "sprRenderer", "collider2d".
class LaserBullet : public Bullet {
 public:
  static constexpr float kFieldTop = GameGlobalData::SCENE_HEIGHT_HALF;
  static constexpr float kColliderInset = 0.5f;
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::SpriteRenderer> sprRenderer;
  engine::Ref<engine::BoxCollider2D> collider2d;

  void Awake() override { AwakeInit(); }
  void Clean() override;

  void SetProperty(float atk) { _atk = atk; }
  // Sizes the beam `wide` across and up to the top, then plays it.
  void SetSize(float wide);
  void OnStart();

 private:
  void ZoomIn();
  void ZoomOut();

  float _zoomOutTime = 0.3f;
  float _zoomInTime = 0.1f;
  engine::Vec3 _origin{0, 1, 1};
};

}  // namespace drovelGame
