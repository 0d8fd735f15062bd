#pragma once

namespace drovelGame {

// Any value other than NoTest is test mode.
enum class GameTestState { NoTest = 0, Record = 1, RecordUnlimitCoin = 2, GreenColor = 3 };

}  // namespace drovelGame
