#pragma once

namespace drovelGame {

// The `Type` of a Level row.
enum class LevelType : int { Common = 0, Reward = 1, Boss = 2 };

}  // namespace drovelGame
