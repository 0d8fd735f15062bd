#pragma once

namespace drovelGame {

// How many revives a level allows; the A/B value "retry_limited" may name any int.
enum class ReviveState : int { UnLimite = 0, One = 1, Three = 3 };

}  // namespace drovelGame
