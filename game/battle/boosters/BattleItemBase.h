#pragma once

#include "engine/core/Object.h"
#include "engine/timing/Timer.h"

#include <functional>
#include <string>

namespace drovelGame {

// A booster: a timed effect the player starts from the battle HUD. Each kind applies its effect
// in Employ and takes it back in TimeOut; the base runs the timer and tells the HUD. The booster
// lives for the whole run and can run again once its time is up or the level is over.
class BattleItemBase : public engine::Object {
 public:
  enum class BattleItemState { None = -1, Ready = 0, InUse = 1 };
  using CountDownUpdate = std::function<void(float elapsed, float duration)>;
  using TimeOutAction = std::function<void()>;

  std::string ItemName;  // the table row's EnName
  int ItemPrice = 0;
  int ItemTime = 0;  // effect duration, seconds
  int ItemId = 0;
  std::string ItemIconName;  // sprite of the HUD icon
  BattleItemState CurrentBattleItemState = BattleItemState::Ready;
  engine::Timer CloseTimer;  // the running effect timer; none when idle
  // Set by the HUD icon once the effect has started; cleared when the booster is employed again.
  CountDownUpdate ActionItemCountDownUpdate;
  TimeOutAction ActionItemTimeOut;

  BattleItemBase(std::string itemName, int itemPrice, int itemTime, int itemId, std::string itemIconName);
  BattleItemBase(const BattleItemBase&) = delete;
  BattleItemBase& operator=(const BattleItemBase&) = delete;
  ~BattleItemBase() override = default;

  // Called when the effect's time is up: the booster is ready again and the HUD is told. Kinds
  // run this first, then take their effect back.
  virtual void TimeOut();
  // Freeze and resume the running effect time. The battle's pause does not call them: a booster's
  // time keeps running (at the scaled rate) while the battle is paused.
  virtual void Pause();
  virtual void Continue();
  // Starts the effect: forgets the HUD's callbacks and starts the timer. Kinds run this first,
  // then apply their effect only when it started (IsInUse).
  virtual void Employ();
  bool IsInUse() const { return CurrentBattleItemState == BattleItemState::InUse; }
  // Ends a running effect now, as if its time were up.
  void End();

 protected:
  // Restarts the effect timer of ItemTime seconds, scaled time, and announces the start; without
  // a scene (logged) the booster stays ready.
  void StartTimer();
};

}  // namespace drovelGame
