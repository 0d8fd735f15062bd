#pragma once

#include "engine/mvc/Command.h"

namespace drovelGame {

// The tutorial's steps.
class TutorialCommand : public engine::mvc::Command {
 public:
  void Execute(const engine::mvc::Notification& notification) override { (void)notification; }
};

}  // namespace drovelGame
