#pragma once

#include "engine/mvc/Command.h"

namespace drovelGame {

// Claims and refreshes of the daily tasks.
class DailyTaskCommand : public engine::mvc::Command {
 public:
  void Execute(const engine::mvc::Notification& notification) override { (void)notification; }
};

}  // namespace drovelGame
