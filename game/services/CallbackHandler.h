#pragma once

#include "engine/core/Component.h"

// Receives the Java side's messages (method name, one text) on its scene object and turns them
// into the game's notifications. The Java side addresses the object by kObjectName.
class CallbackHandler : public engine::Component {
 public:
  static constexpr const char* kObjectName = "SdkCallback";

  void Awake() override;

  // The share's result; the text that comes with it is not used.
  void ShareSuc(const std::string& context);
  void ShareFail(const std::string& context);
  void Init(const std::string& context);
};
