#pragma once

#include "game/core/Singleton.h"

#include <string>

namespace drovelGame {

// Calls to the Android side.
class SdkUtils : public Singleton<SdkUtils> {
 public:
  // The advertising identifier.
  virtual std::string GetGaID() { return {}; }

 protected:
  SdkUtils() = default;
};

}  // namespace drovelGame
