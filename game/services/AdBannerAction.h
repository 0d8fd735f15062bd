#pragma once

#include "game/services/AdAction.h"

namespace drovelGame {

// The banner's sink: it keeps no events, so nothing a banner reports reaches the game.
class AdBannerAction : public AdAction {
 protected:
  AdBannerAction() = default;
  friend class AdAction;
};

}  // namespace drovelGame
