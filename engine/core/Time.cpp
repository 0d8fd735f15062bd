/*
 * Advances the frame clock, counting negative or non-finite input as 0; by default, a 2 s stall at
 * timeScale 0.5 adds 1/3 s unscaled, 1/6 s scaled.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::Advance(float unscaledDelta) {
  if (!std::isfinite(unscaledDelta) || unscaledDelta < 0) unscaledDelta = 0;
  unscaledDelta = std::min(unscaledDelta, maximumDeltaTime);
  if (!std::isfinite(timeScale) || timeScale < 0) timeScale = 0;
  unscaledDeltaTime = unscaledDelta;
  deltaTime = unscaledDelta * timeScale;
  unscaledTime += unscaledDelta;
  time += deltaTime;
  ++frameCount;
}

}  // namespace engine
