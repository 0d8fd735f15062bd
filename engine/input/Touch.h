#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// The finger as seen in one frame.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // screen pixels from the bottom-left
  Vec2 deltaPosition;  // movement since the previous frame; zero in the frame it began
};

}  // namespace engine
