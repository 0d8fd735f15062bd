#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The NPC lines and the first greeting.
class DialogueManager : public Singleton<DialogueManager> {
 public:
  // Reads the stored first-greeting flag.
  virtual void InitShowFirshNpc() {}
  // Whether the first greeting is still to come.
  virtual bool CanShowFirstNpc() const { return false; }

 protected:
  DialogueManager() = default;
};

}  // namespace drovelGame
