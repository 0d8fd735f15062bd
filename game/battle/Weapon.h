#pragma once

#include "engine/core/Transform.h"
#include "engine/timing/Timer.h"
#include "game/battle/craft/PlayerVO.h"
#include "game/battle/craft/RoleBase.h"

#include <functional>

namespace drovelGame {

// A side weapon on one of the craft's mounts. Its fire pattern is driven by a repeating timer of the
// pattern's interval instead of the touch, so it keeps firing while the finger is lifted.
class Weapon : public RoleBase {
 public:
  void Awake() override { InitAwake(); }

  using RoleBase::Init;  // the craft's own Init stays callable beside the mounted one
  // Mount `index` (0 left, 1 right) of the craft described by `vo`, under `mount`. Takes the mount's
  // first-shot delay; a kind may write into `vo`'s weapon records before the craft hands them to
  // SetShooter.
  virtual void Init(int index, PlayerVO& vo, engine::Transform* mount);
  // Starts (after cancelling what runs, so one timer only) or stops the shot timer. The default waits
  // the first-shot delay when the weapon has one, then shoots every interval.
  void SetShooting(bool isShooting) override;
  // Sorts above the craft body: the order of the sprite on the mount's parent; `orderInLayer` unused.
  void SetParent(engine::Transform* parent, int orderInLayer) override;
  // Every tick of the shot timer; the default fires the pattern once.
  virtual void OnComplete();
  // Cancels the delay and the shot timer when they run; the default does nothing else.
  virtual void TimerCancel();

  bool isDelaying() const { return Running(_delayTimer); }
  bool isFiring() const { return Running(_timer); }

 protected:
  static bool Running(const engine::Timer& timer) { return timer && !timer.IsDone(); }
  static void Cancel(engine::Timer& timer);
  // Calls `start` now, or after the first-shot delay when the weapon has one.
  void AfterFirstDelay(std::function<void()> start);
  // The shot timer: OnComplete every interval of the pattern.
  void StartRepeating();
  float Interval() const;

  engine::Timer _timer;
  engine::Timer _delayTimer;
  float _delay = 0;
  bool _isInterval = false;
};

}  // namespace drovelGame
