#pragma once

namespace drovelGame {

// The game flow's state. Pass is declared and never entered: a pass and a give-up both end in
// Result.
enum class GameState { Main = 0, Gaming = 1, Pass = 2, Result = 3 };

}  // namespace drovelGame
