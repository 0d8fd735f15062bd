#pragma once

#include "game/economy/DailyTaskType.h"

namespace drovelGame {

// One row of the day's tasks.
struct DailyTaskVO {
  DailyTaskVO(DailyTaskType type, int progress, int progressMax, float rate, int index, int reward)
      : type(type), progress(progress), progressMax(progressMax), rate(rate), index(index), rewardState(reward) {}

  DailyTaskType type;
  int progress;
  int progressMax;
  float rate;       // share of the day's reward base
  int index;        // row 0..5
  int rewardState;  // 1 once the reward was claimed

  bool isFinish() const { return progress >= progressMax; }
};

}  // namespace drovelGame
