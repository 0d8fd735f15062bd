#include "engine/platform/jni/JniListenerRegistry.h"

namespace engine::jni {

JniListenerRegistry& JniListenerRegistry::Instance() {
  static auto* registry = new JniListenerRegistry();
  return *registry;
}

int64_t JniListenerRegistry::Add(std::weak_ptr<JavaListener> listener) {
  std::lock_guard lock(mutex_);
  // Entries of listeners that are gone are swept here, so the table stays as small as the live set.
  std::erase_if(listeners_, [](const auto& entry) { return entry.second.expired(); });
  listeners_.emplace(++lastHandle_, std::move(listener));
  return lastHandle_;
}

std::shared_ptr<JavaListener> JniListenerRegistry::Find(int64_t handle) {
  std::lock_guard lock(mutex_);
  const auto found = listeners_.find(handle);
  return found == listeners_.end() ? nullptr : found->second.lock();
}

void JniListenerRegistry::Remove(int64_t handle) {
  std::lock_guard lock(mutex_);
  listeners_.erase(handle);
}

}  // namespace engine::jni
