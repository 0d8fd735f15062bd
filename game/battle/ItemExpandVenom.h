#pragma once

#include "game/battle/venom/EventOnGetExpandVenomItem.h"

namespace drovelGame {

// The expand-virus pickup. For now only its class-wide event, to which every virus listens.
class ItemExpandVenom {
 public:
  static inline drovelGame::EventOnGetExpandVenomItem EventOnGetExpandVenomItem;
};

}  // namespace drovelGame
