/*
 * Passes a message from any thread to a scene object in two steps: Post queues it on the world's
 * dispatcher, and Deliver finds the object by name when it runs.
 */
#include "engine/platform/SceneMessenger.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void SceneMessenger::Post(std::string objectName, std::string method, std::string text) const {
  // The closure holds a copy of the messenger, so this one may go before it runs; the world may
  // not.
  world_->dispatcher().Post([messenger = *this, objectName = std::move(objectName), method = std::move(method),
                             text = std::move(text)] { messenger.Deliver(objectName, method, text); });
}

void SceneMessenger::Deliver(const std::string& objectName, const std::string& method, const std::string& text) const {
  GameObject* target = world_->Find(objectName);
  if (!target) {
    log::Warn("Message {} to unknown object '{}' dropped", method, objectName);
    return;
  }
  if (!target->SendMessage(method, text)) log::Warn("Message {} to '{}' has no receiver, dropped", method, objectName);
}

}  // namespace engine
