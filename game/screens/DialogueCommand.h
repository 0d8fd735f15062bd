#pragma once

#include "engine/mvc/Command.h"

namespace drovelGame {

// The NPC lines before and after a level. Before a level it runs the notification's action once
// the lines end; until the lines exist there are none, so the action runs at once.
class DialogueCommand : public engine::mvc::Command {
 public:
  void Execute(const engine::mvc::Notification& notification) override;
};

}  // namespace drovelGame
