#pragma once

#include "engine/util/DateTime.h"
#include "game/core/Singleton.h"

#include <functional>
#include <utility>

namespace drovelGame {

// The daily reset: at the first home-screen entry of a new game day (it begins at 05:00 local
// time) the once-a-day allowances and the day's video count are cleared.
class TimeRefreshTask : public Singleton<TimeRefreshTask> {
 public:
  // At most this many missed days are made up, one reset per home-screen entry.
  static constexpr int kMaxCatchUpDays = 3;

  int hour = 5;

  // Whether a new game day began since RefreshTime; moves RefreshTime on by one day when it did.
  bool CheckAndRefresh();
  // True when a new game day began and the daily state was cleared.
  virtual bool DoRefresh();

  // The day flags kept by the floors above the economy (the upgrade hints, the weapon trial),
  // cleared last by every reset. Installed once by the start-up wiring.
  static void UseUpperResets(std::function<void()> reset) { upperResets_ = std::move(reset); }

 protected:
  TimeRefreshTask() = default;

 private:
  // 05:00 of the game day that `local` falls in.
  engine::DateTime DayStartOf(const engine::DateTime& local) const;

  static inline std::function<void()> upperResets_;
};

}  // namespace drovelGame
