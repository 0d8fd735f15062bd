#pragma once

#include "engine/mvc/Command.h"

namespace drovelGame {

// Runs the upgrade requests of the upgrade panel and the home visit's offers, then refreshes the panel.
class PropertyCommand : public engine::mvc::Command {
 public:
  void Execute(const engine::mvc::Notification& notification) override;
};

}  // namespace drovelGame
