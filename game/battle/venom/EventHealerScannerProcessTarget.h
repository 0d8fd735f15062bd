#pragma once

#include "engine/util/Event.h"

namespace drovelGame {

// Raised by a virus scanner: every frame after the scan step.
class EventHealerScannerProcessTarget : public engine::Event<> {};

}  // namespace drovelGame
