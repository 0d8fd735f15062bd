/*
 * Holds a component's switches and its message handlers. A changed switch is stored first and then
 * reported to the owner or the world; a component not yet attached just keeps the flag.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) owner_->UpdateLiveness(*this);
}

void Component::SetFrameIdle(bool idle) {
  if (frameIdle_ == idle) return;
  frameIdle_ = idle;
  if (world_) world_->RefreshLiveHooks(*this);
}

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::RegisterMessage(std::string method, MessageHandler handler) {
  for (auto& [name, existing] : messages_) {
    // Registering a name again replaces its handler, so a message runs at most one per component.
    if (name == method) {
      existing = std::move(handler);
      return;
    }
  }
  messages_.emplace_back(std::move(method), std::move(handler));
}

bool Component::HandleMessage(const std::string& method, const std::string& argument) {
  for (const auto& [name, handler] : messages_) {
    if (name == method && handler) {
      handler(argument);
      return true;
    }
  }
  return false;
}

}  // namespace engine
