#include "game/screens/DialogueCommand.h"

#include "game/core/Commands.h"

namespace drovelGame {

void DialogueCommand::Execute(const engine::mvc::Notification& notification) {
  if (notification.GetName() != Commands::DIALOGUE_CHECK_START) return;
  if (auto action = notification.BodyAction()) action();
}

}  // namespace drovelGame
