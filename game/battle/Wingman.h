#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/timing/Timer.h"
#include "engine/tween/Tween.h"
#include "game/battle/craft/RoleBase.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// The escort craft of the wingman pickup. It flies in from below the field, keeps station 2 units
// beyond the craft on the line from the field's centre, and fires a copy of the craft's main gun
// from its own muzzle until it flies out again.
// Template fields: "InitPos", "StartPos", "CheckInTime", "ApproachLeaderRadius", "ApproachSpeed",
// "objFire"; the muzzle is the child "ShooterPos".
class Wingman : public RoleBase {
 public:
  static void Register(engine::ComponentRegistry& registry);

  engine::Vec2 InitPos{0, -13};  // where it enters from and leaves to, below the field
  engine::Vec2 StartPos{0, -5};  // end of the fly-in
  float CheckInTime = 0.7f;      // seconds of the fly-in and of the fly-out
  float ApproachLeaderRadius = 1;
  float ApproachSpeed = 5;

  // Flies in under `parent` from InitPos; a fly-out still running is dropped.
  void Init(const PlayerVO& vo, engine::Transform* parent) override;
  // Always a new pattern of `vo`; the gun then fires.
  void SetShooter(const ShooterVO& vo, bool isChange) override;
  // On: only outside the Main and Pass states and while active, one fire loop however often it
  // is asked. Off: every shot stops.
  void SetShooting(bool isPlay) override;
  // Stops the gun and flies out to InitPos; the object is deactivated when it arrives.
  virtual void Stop();

  bool isCheckingIn() const { return _isCheckingIn; }
  bool isFiring() const { return _fireLoop && !_fireLoop.IsDone(); }
  float speed() const { return _speed; }
  float targetSpeed() const { return _cacheSpeed; }

  void Awake() override;
  void Update() override;

 private:
  void FireLoopShot();
  void Follow(engine::Transform& leader);

  engine::Ref<engine::GameObject> _leader;
  float _waitForSeconds = 0;
  engine::Vec2 _cachedPos;
  bool _isCheckingIn = false;
  float _cacheSpeed = 0;
  float _speed = 0;
  engine::Vec2 _normalized;
  engine::Tween _stopTweener;
  engine::Timer _fireLoop;  // the next shot
};

}  // namespace drovelGame
