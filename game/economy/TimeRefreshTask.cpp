#include "game/economy/TimeRefreshTask.h"

#include "game/core/GameClock.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/economy/LuckyDrawManager.h"
#include "game/economy/ShareManager.h"
#include "game/economy/VipManager.h"

namespace drovelGame {
namespace {

using GD = GameGlobalData;

int64_t Civil(const engine::DateTime& time) { return engine::ToCivilMillis(time); }

}  // namespace

engine::DateTime TimeRefreshTask::DayStartOf(const engine::DateTime& local) const {
  const engine::DateTime start = engine::DateTime::Of(local.year, local.month, local.day, hour);
  return local.hour < hour ? engine::AddDays(start, -1) : start;
}

// Days are counted on the local calendar, so a game day begins at 05:00 on the clock also across a
// daylight-saving switch or a change of time zone.
bool TimeRefreshTask::CheckAndRefresh() {
  const engine::Clock& clock = GameClock::Get();
  const engine::DateTime today = DayStartOf(clock.LocalDateTime());
  if (GD::RefreshTime == 0) {
    GD::SetRefreshTime(clock.ToUtcMillis(today));
    return false;
  }
  engine::DateTime last = DayStartOf(clock.ToLocal(GD::RefreshTime));
  if (Civil(last) > Civil(today)) {
    // The clock was turned back, or the stored day lies ahead: today becomes the stored day, so
    // the reset is neither held back until that day comes nor run again and again.
    GD::SetRefreshTime(clock.ToUtcMillis(today));
    return false;
  }
  if (Civil(last) == Civil(today)) return false;
  const engine::DateTime oldest = engine::AddDays(today, -kMaxCatchUpDays);
  if (Civil(last) < Civil(oldest)) last = oldest;
  GD::SetRefreshTime(clock.ToUtcMillis(engine::AddDays(last, 1)));
  return true;
}

bool TimeRefreshTask::DoRefresh() {
  // The day's step and every flag it clears are stored together.
  PlayerPrefs::Transaction transaction;
  if (!CheckAndRefresh()) return false;
  GD::SetShowVideoTimes(0);
  ShareManager& share = ShareManager::Instance();
  share.SetIsShareToday(false);
  share.SetClickShareTips(false);
  VipManager::Instance().SetIsGotFreeDiamond(false);
  LuckyDrawManager::Instance().SetLuckyBoxTime(0);
  if (upperResets_) upperResets_();
  return true;
}

}  // namespace drovelGame
