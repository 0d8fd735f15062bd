#pragma once

#include "engine/mvc/Command.h"

namespace drovelGame {

// The tutorial's steps by the stored TutorialState: 0 the how-to-play panel, 1 the pointer to the
// main-gun tab (once the first level is passed), 2 the pointer to the fire-power upgrade.
class TutorialCommand : public engine::mvc::Command {
 public:
  // Remembers that the coins were topped up to the first fire-power price, so it happens once.
  static constexpr const char* KEY_COIN_TOP_UP = "TutorialCoinTopUp";

  void Execute(const engine::mvc::Notification& notification) override;

 private:
  static void OpenUpGradeView();
  static void UpGradePower();
};

}  // namespace drovelGame
