#pragma once

namespace drovelGame {

// The kinds of daily task; each row of a day has a kind of its own.
enum class DailyTaskType : int {
  DailyLogin = 1,
  Revive_3 = 2,
  CoinReward_3 = 3,
  UpGrade_5 = 4,
  GetItem_20 = 5,
  PassLevel_5 = 6,
  Destroy_1000 = 7,
  FinishTask_5 = 8,
};

}  // namespace drovelGame
