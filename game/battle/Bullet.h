#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BulletType.h"

#include <vector>

namespace drovelGame {

// The base of every bullet: what a virus reads of a bullet that hit it, and the life in the pool.
// A bullet is never deactivated: a free one is parked far off the field and marked dirty.
class Bullet : public engine::Component {
 public:
  bool isDirty = false;  // parked in the pool
  BulletType type = BulletType::SmallBullet;
  engine::Vec3 stayPos;  // the local position after the frame's updates: the hit point

  engine::Transform* tran() const { return _tran; }
  float atk() const { return _atk; }

  // Keeps the hit point where the frame left the bullet.
  void LateUpdate() override;

  // Called by the pool when the bullet is handed out: in use again, hit point where it stands.
  virtual void Init();
  // A kind's reaction to hitting a virus worth `ballValue`; the base does nothing.
  virtual void OnTriggerLogic(float ballValue) { (void)ballValue; }
  // Back to the pool: parked at the hide position and marked free; the object stays active.
  virtual void Clean();
  // Re-parents under `parent`, keeping local values, and lifts every sprite by the parent's z.
  virtual void SetParent(engine::Transform* parent);
  // Called by a virus on every hit at normal speed; the base is silent.
  virtual void PlaySound() {}

 protected:
  // Called by every kind when its object is created: caches the node and the active sprites.
  void AwakeInit();
  float DeltaTime() const;
  // The up direction turned counter-clockwise by `degrees`.
  static engine::Vec3 UpTurnedBy(float degrees);
  // The drawn width of a sprite in world units at scale one; 0 without one.
  static float SpriteWidth(const engine::SpriteRenderer* renderer);

  engine::Transform* _tran = nullptr;
  float _atk = 0;
  float _speed = 0;  // units per second
  engine::Vec3 _curMoveSpeed;
  std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
};

}  // namespace drovelGame
