/*
 * Joins a unit's formatted mantissa and suffix; Number isn't used.
 */
#include "game/core/Unit.h"

#include "game/core/GameUtils.h"

namespace drovelGame {

std::string Unit::ToString() const { return GameUtils::FormatGeneral(Value) + Name; }

}  // namespace drovelGame
