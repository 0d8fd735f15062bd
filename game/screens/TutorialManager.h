#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The upgrade guides of the tutorial.
class TutorialManager : public Singleton<TutorialManager> {
 public:
  // Reads the stored guide flags.
  virtual void InitGuide() {}
  // Arms the guides after a run.
  virtual void InitStart() {}

 protected:
  TutorialManager() = default;
};

}  // namespace drovelGame
