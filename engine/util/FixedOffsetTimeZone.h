#pragma once

#include "engine/util/TimeZone.h"

namespace engine {

// A zone without daylight saving; FixedOffsetTimeZone(0) is UTC.
class FixedOffsetTimeZone : public TimeZone {
 public:
  explicit FixedOffsetTimeZone(int offsetSeconds) : offsetSeconds_(offsetSeconds) {}
  int OffsetSecondsAt(int64_t) const override { return offsetSeconds_; }

 private:
  int offsetSeconds_;
};

}  // namespace engine
