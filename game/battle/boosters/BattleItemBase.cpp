/*
 * Runs a booster's effect time: Employ drops the old callbacks and starts the timer, whose updates
 * feed the countdown callback and whose end calls TimeOut. State changes go out as notifications,
 * sent after the state field is set, so listeners read the new value.
 */
#include "game/battle/boosters/BattleItemBase.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/mvc/Body.h"
#include "engine/timing/TimerScheduler.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Mediators.h"

#include <utility>

namespace drovelGame {

BattleItemBase::BattleItemBase(std::string itemName, int itemPrice, int itemTime, int itemId, std::string itemIconName)
    : ItemName(std::move(itemName)),
      ItemPrice(itemPrice),
      ItemTime(itemTime),
      ItemId(itemId),
      ItemIconName(std::move(itemIconName)) {}

void BattleItemBase::TimeOut() {
  // Handle and state are reset before anyone is told, so a listener that employs the booster again
  // keeps its new timer.
  CloseTimer = {};
  CurrentBattleItemState = BattleItemState::Ready;
  ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_ITEM_STATE_TIMEOUT, ItemId);
  // A copy: the HUD's action may replace the one stored here while it runs.
  if (TimeOutAction action = ActionItemTimeOut) action();
}

void BattleItemBase::Pause() { CloseTimer.Pause(); }

void BattleItemBase::Continue() { CloseTimer.Resume(); }

void BattleItemBase::Employ() {
  // Must precede StartTimer: callbacks set in response to the start notification would otherwise
  // be wiped.
  ActionItemCountDownUpdate = nullptr;
  ActionItemTimeOut = nullptr;
  StartTimer();
}

void BattleItemBase::StartTimer() {
  // Employing again restarts the full time: with ItemTime 10, a second start at 4 s ends at 14 s.
  CloseTimer.Cancel();
  CurrentBattleItemState = BattleItemState::InUse;
  ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_ITEM_STATE_START,
                                                 engine::mvc::Body::Record(engine::Ref<BattleItemBase>(this)));
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::log::Warn("[BattleItemBase] no scene for the booster's timer, id:{}", ItemId);
    return;
  }
  const float duration = static_cast<float>(ItemTime);
  // Owned by the booster, so that the timer never calls back into a booster that is gone.
  CloseTimer = world->timers().Once(
      duration, [this] { TimeOut(); },
      [this, duration](float elapsed) {
        if (CountDownUpdate update = ActionItemCountDownUpdate) update(elapsed, duration);
      },
      this);
}

}  // namespace drovelGame
