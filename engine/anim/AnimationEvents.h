#pragma once

#include "engine/anim/AnimationClip.h"

#include <vector>

namespace engine {

class Component;

// Calls the events, in order, as messages to the object of `player` (the animator or animation
// that passed them). A message that no component takes is logged. Stops early when a handler
// destroys the player at once.
void SendAnimationEvents(Component& player, const std::vector<AnimationEvent>& events);

}  // namespace engine
