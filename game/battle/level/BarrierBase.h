#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/level/BallVO.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace drovelGame {

class Bullet;
class IEffectAction;

// Base of every virus on the play field. The level's pool hands a virus object out by activating
// it and takes it back once it is inactive again. Each hook below says when it is called; the
// kinds run the base part first and add their own.
class BarrierBase : public engine::Component {
 public:
  static constexpr const char* TAG_WALLTOP = "WallTop";
  static constexpr const char* TAG_WALLLEFT = "WallLeft";
  static constexpr const char* TAG_WALLRIGHT = "WallRight";
  static constexpr const char* TAG_WALLBUTTOM = "WallButtom";
  static constexpr const char* TAG_PLAYER = "Player";
  static constexpr const char* TAG_IMPACTWAVE = "ImpactWave";
  static constexpr const char* TAG_IMPACTWAVEHIT = "ImpactWaveHit";
  static constexpr const char* TAG_VENOM = "Venom";

  // When the pool makes the object: moves it under the play field's layer.
  virtual void SetParent(engine::Transform* parent);
  // A released record enters the field. Default: nothing.
  virtual void Spawn(const BallVO& ballVO);
  // One of two split children starts at its parent's place. Default: nothing.
  virtual void Divide(const BallVO& ballVO);
  // Before Spawn and Divide: takes the record. Default: keeps a copy.
  virtual void InitState(const BallVO& ballVO);
  // The steps of entering the field. Default: nothing.
  virtual void Showing() {}
  virtual void Falling() {}
  virtual void Moving() {}
  // Hits: at a place, by a bullet, by an attack value. Default: nothing.
  virtual void Hitting(engine::Vec2 position);
  virtual void Hitting(engine::Vec2 position, Bullet& bullet);
  virtual void Hitting(int atk);
  // Death. Default: marks the virus dead and frees its object for the pool.
  virtual void Dying();
  virtual void Destroying() {}
  virtual void Stopping(bool active);
  // Removed from play (the level is cleaned). Default: nothing.
  virtual void Clean() {}
  // The battle pauses or goes on. Default: nothing.
  virtual void Pause() {}
  virtual void Continue() {}

  const BallVO& GetBallVO() const { return _ballVO; }
  bool IsDie() const { return _isDie; }
  bool IsCanHit() const { return _isCanHit; }
  float HitCountLeft() const { return _hitCount; }

 protected:
  // Called by the kind when its object is created: caches the node, the body and the explosion.
  void AwakeInit();

  engine::Transform* _tran = nullptr;
  bool _isCanHit = false;
  bool _isDie = false;
  float _hitCount = 0;  // read with the two above by every frame's update
  engine::Ref<engine::Rigidbody2D> _rig2D;
  BallVO _ballVO;
  IEffectAction* _effBombAction = nullptr;  // owned by EffectManager, which outlives the play field
};

}  // namespace drovelGame
