#pragma once

#include "engine/mvc/Command.h"

#include <functional>

namespace drovelGame {

struct NpcLevelStruct;

// Picks the NPC lines of the NpcLevel table: rows at even indices before a level (the level's
// start action then runs when they close), rows at odd indices after it is passed. A row with
// Repeat 0 shows once per player, 1 every time, any other value never.
class DialogueCommand : public engine::mvc::Command {
 public:
  void Execute(const engine::mvc::Notification& notification) override;

 private:
  static void CheckStart(std::function<void()> start);
  static void CheckResult();
  // Whether the row is due; a once-only row is remembered as shown.
  static bool TakeRow(const NpcLevelStruct& row);
  static void SetDialogue(const NpcLevelStruct& row, std::function<void()> action);
};

}  // namespace drovelGame
