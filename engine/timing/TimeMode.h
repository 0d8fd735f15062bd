#pragma once

namespace engine {

// The clock a timer or tween follows: scaled time slows down with the time scale, unscaled time
// runs at real speed (for what must stay responsive while the game is slowed).
enum class TimeMode { Scaled, Unscaled };

}  // namespace engine
