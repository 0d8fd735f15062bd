/*
 * Registers the booster icon's component name; its behaviour comes from FloatIcon.
 */
#include "game/battle/items/FloatProp.h"

#include "engine/core/ComponentRegistry.h"

namespace drovelGame {

void FloatProp::Register(engine::ComponentRegistry& registry) { registry.Register<FloatProp>("FloatProp"); }

}  // namespace drovelGame
