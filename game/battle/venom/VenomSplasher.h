#pragma once

#include "game/battle/venom/VenomCommon.h"

namespace drovelGame {

// A virus that leaves a third virus behind when it splits: one of its split row with half its
// full hit count, flying straight up. Its body parts turn against each other and pulse.
class VenomSplasher : public VenomCommon {
 public:
  static void Register(engine::ComponentRegistry& registry);

  float RotatePeriod1 = 7;
  float RotatePeriod2 = 13;

  void KeepOwnSortingOrders(LayeredSortingOrders& orders) override;
  void SetRotate() override;
  void StartDivide() override;
};

}  // namespace drovelGame
