#pragma once

#include <cstdint>

namespace engine {

// The rule that turns a UTC instant into local time.
class TimeZone {
 public:
  virtual ~TimeZone() = default;
  // Seconds that local time is ahead of UTC at the instant (east positive: +3600 for UTC+1).
  virtual int OffsetSecondsAt(int64_t utcMillis) const = 0;
};

}  // namespace engine
