#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The first greeting's flag: 0 until the NPC greeted the player once, then 1 (stored).
class DialogueManager : public Singleton<DialogueManager> {
 public:
  static constexpr const char* KEY_SHOW_FIRST_NPC = "ShowFirstNpc";

  // Reads the stored first-greeting flag.
  virtual void InitShowFirshNpc();
  // The greeting was shown: stored at once, so the story never runs again.
  void SetShowFirstNpc();
  // Whether the first greeting is still to come.
  virtual bool CanShowFirstNpc() const { return ShowFirstNpc == 0; }
  // Shows the NPC's first greeting, which waits for a tap and then closes the story.
  void ShowFirstNpcTip();

  int ShowFirstNpc = 0;

 protected:
  DialogueManager() = default;
};

}  // namespace drovelGame
