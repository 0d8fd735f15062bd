#pragma once

#include "engine/util/Event.h"

namespace engine {
class GameObject;
}

namespace drovelGame {

// Raised by a virus scanner: the scene object found, at every processed scan.
class EventHealerScannerTargetStay : public engine::Event<engine::GameObject*> {};

}  // namespace drovelGame
