#pragma once

#include "engine/util/TimeZone.h"

namespace engine {

// The device's own zone, as the C library reports it.
class SystemTimeZone : public TimeZone {
 public:
  int OffsetSecondsAt(int64_t utcMillis) const override;
};

}  // namespace engine
