#pragma once

#include "game/battle/boosters/BattleItemBase.h"
#include "game/battle/effects/ImpactWaveEffect.h"

#include <string>

namespace drovelGame {

// Sends a push wave up from the craft; the wave itself does the pushing, so nothing is taken back
// when the time is up.
class BattleItemRelivePower : public BattleItemBase {
 public:
  static constexpr const char* kIconName = "dazhao";

  BattleItemRelivePower(std::string itemName, int itemPrice, int itemTime, int itemId);

  void Employ() override;

 private:
  ImpactWaveEffect _impactWave;
};

}  // namespace drovelGame
