#pragma once

#include "engine/util/Event.h"

namespace drovelGame {

// Raised when the expand pickup starts and again when it ends; every virus rescales.
class EventOnGetExpandVenomItem : public engine::Event<> {};

}  // namespace drovelGame
