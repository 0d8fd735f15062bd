#pragma once

#include "engine/platform/JavaListener.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine::jni {

// Which native listener a Java listener object stands for, by the number the Java object carries.
// One per process, as the Java side is; never destroyed, because Java threads may still call in
// while the process ends.
class JniListenerRegistry {
 public:
  static JniListenerRegistry& Instance();

  int64_t Add(std::weak_ptr<JavaListener> listener);
  // Null when the listener is gone (or the number was never handed out).
  std::shared_ptr<JavaListener> Find(int64_t handle);
  void Remove(int64_t handle);

 private:
  JniListenerRegistry() = default;

  std::mutex mutex_;
  std::unordered_map<int64_t, std::weak_ptr<JavaListener>> listeners_;
  int64_t lastHandle_ = 0;
};

}  // namespace engine::jni
