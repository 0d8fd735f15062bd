#pragma once

#include "engine/platform/JavaValue.h"

#include <string>

namespace engine {

// A native object that implements a Java listener interface (see AndroidBridge::Implement).
class JavaListener {
 public:
  virtual ~JavaListener() = default;
  // One call of the interface's `method`, on the Java side's thread, never the main thread: hand
  // anything that touches the game to the main-thread dispatcher. Arguments arrive as the JavaArg
  // alternatives (Integer as int, Float as float, Boolean as bool, other objects as JavaObject).
  virtual void OnJavaCall(const std::string& method, const JavaArgs& args) = 0;
};

}  // namespace engine
