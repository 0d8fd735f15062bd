#pragma once

#include "engine/mvc/Command.h"

namespace drovelGame {

// The upgrades and the upgrade panel's offers.
class PropertyCommand : public engine::mvc::Command {
 public:
  void Execute(const engine::mvc::Notification& notification) override { (void)notification; }
};

}  // namespace drovelGame
