#pragma once

#include "engine/util/Event.h"

namespace engine {
class GameObject;
}

namespace drovelGame {

// Raised by a virus scanner: an object that was inside at the previous processed scan and is not any more.
class EventHealerScannerRemoveTarget : public engine::Event<engine::GameObject*> {};

}  // namespace drovelGame
