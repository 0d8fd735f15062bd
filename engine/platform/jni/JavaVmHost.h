#pragma once

#include <jni.h>

#include <string>

namespace engine::jni {

// The process's own Java VM for the desktop and the tests (on Android the app's VM is used
// instead). A VM can be created only once per process, so it is created on first use and shared.
class JavaVmHost {
 public:
  // The VM, started with `classPath` on the first call; later calls get the same VM whatever class
  // path they name (a differing one is logged). Null, logged, when no VM could be started; that is
  // not retried.
  static JavaVM* Get(const std::string& classPath);
};

}  // namespace engine::jni
