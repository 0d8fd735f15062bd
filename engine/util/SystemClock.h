#pragma once

#include "engine/util/Clock.h"
#include "engine/util/SystemTimeZone.h"

#include <chrono>

namespace engine {

// The device's real time, read in the device's zone unless another is given.
class SystemClock : public Clock {
 public:
  explicit SystemClock(std::unique_ptr<TimeZone> zone = std::make_unique<SystemTimeZone>()) : Clock(std::move(zone)) {}

  int64_t UtcMillis() const override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
};

}  // namespace engine
