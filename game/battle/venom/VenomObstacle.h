#pragma once

#include "game/battle/venom/VenomCommon.h"

namespace drovelGame {

// A virus that others bounce off: its presence on a collided object is what they look for.
class VenomObstacle : public VenomCommon {};

}  // namespace drovelGame
