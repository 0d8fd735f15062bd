#pragma once

#include "engine/util/Event.h"

namespace drovelGame {

class VenomCommon;
class VenomTeamerHand;

// Raised by a teamer's hand when it catches a virus: the virus, then the hand.
class EventVenomTeamerHandCaptureTarget : public engine::Event<VenomCommon*, VenomTeamerHand*> {};

}  // namespace drovelGame
