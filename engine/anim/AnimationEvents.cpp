/*
 * Delivers passed events to the player's object, watching for the player's own destruction between
 * messages.
 */
#include "engine/anim/AnimationEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void SendAnimationEvents(Component& player, const std::vector<AnimationEvent>& events) {
  // Taken before the first message: once a handler has destroyed the player, `player` must not be
  // touched again.
  const Ref<Component> alive(&player);
  for (const AnimationEvent& event : events) {
    GameObject& object = player.gameObject();
    if (!object.SendMessage(event.method, event.argument)) {
      log::Warn("animation event '{}' has no receiver on '{}'", event.method, object.name());
    }
    if (!alive) return;
  }
}

}  // namespace engine
