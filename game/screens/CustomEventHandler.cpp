/*
 * Registers the pointer-forwarding component with the engine's registry under the name
 * "CustomEventHandler".
 */
#include "game/screens/CustomEventHandler.h"

#include "engine/core/ComponentRegistry.h"

namespace drovelGame {

void CustomEventHandler::Register(engine::ComponentRegistry& registry) {
  registry.Register<CustomEventHandler>("CustomEventHandler");
}

}  // namespace drovelGame
