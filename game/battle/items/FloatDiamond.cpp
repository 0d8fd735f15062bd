/*
 * Registers the diamond icon's component name; its flight is inherited from FloatIcon.
 */
#include "game/battle/items/FloatDiamond.h"

#include "engine/core/ComponentRegistry.h"

namespace drovelGame {

void FloatDiamond::Register(engine::ComponentRegistry& registry) { registry.Register<FloatDiamond>("FloatDiamond"); }

}  // namespace drovelGame
