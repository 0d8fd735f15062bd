#pragma once

#include <functional>
#include <string>

namespace drovelGame {

// Where an NPC line is shown: before a level (the battle pauses), after it, or as a short tip.
enum class DialogueType { GameBegin = 0, GameResult = 1, GameTip = 2 };

// One NPC line, the body of "SHOW_DIALOGUE_TIP" (and, as an array, of "SHOW_DIALOGUE").
struct DialogueVO {
  std::string content;
  int npcID = 0;
  DialogueType type = DialogueType::GameBegin;
  // Runs when the line closes; may be empty.
  std::function<void()> callback;
  // A tip waits for the tap instead of closing by itself.
  bool firstClickStart = false;
  // Seconds of the portrait's slide.
  float moveSpeed = 0.5f;
};

}  // namespace drovelGame
