#pragma once

#include "game/core/Singleton.h"
#include "game/economy/DailyTaskType.h"

namespace drovelGame {

// The day's task rows and their progress.
class DailyTaskHandle : public Singleton<DailyTaskHandle> {
 public:
  virtual void AddProgress(DailyTaskType type, int count) {
    (void)type;
    (void)count;
  }
  // Regenerates or reloads the day's task rows.
  virtual void Init() {}
  // A task reward is waiting to be claimed.
  virtual bool IsReward() const { return false; }

 protected:
  DailyTaskHandle() = default;
};

}  // namespace drovelGame
