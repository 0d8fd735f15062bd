#pragma once

#include "engine/mvc/Command.h"

namespace drovelGame {

// Claims of the daily tasks and the counts the screens report: "TASK_GETREWARD",
// "TASK_GETREWARD_FINAL", "TASK_UPGRADE" and "TASK_COIN_MULT". A fresh command runs for each.
class DailyTaskCommand : public engine::mvc::Command {
 public:
  void Execute(const engine::mvc::Notification& notification) override;

  // The final row's video answer: a video watched to the end claims the row and pays its coins.
  static void AdsTaskReward(int finalIndex, bool isReward);

 private:
  int _finalIndex = 0;
};

}  // namespace drovelGame
