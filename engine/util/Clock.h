#pragma once

#include "engine/util/DateTime.h"
#include "engine/util/TimeZone.h"

#include <cstdint>
#include <memory>

namespace engine {

// The game's source of the current time, injectable so that tests and scripts can set the date.
// The clock owns its time zone; set the zone before other threads read the clock.
class Clock {
 public:
  // A null zone means UTC.
  explicit Clock(std::unique_ptr<TimeZone> zone);
  virtual ~Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  // Milliseconds since 1970-01-01 00:00 UTC.
  virtual int64_t UtcMillis() const = 0;

  DateTime LocalDateTime() const { return ToLocal(UtcMillis()); }
  DateTime ToLocal(int64_t utcMillis) const;
  // A local time that occurs twice (clocks turned back) is taken at its second occurrence, on the
  // offset in force after the switch; one that never occurs (clocks turned forward) is read on the
  // offset in force before it, so 02:30 in a gap from 02:00 to 03:00 becomes 03:30.
  int64_t ToUtcMillis(const DateTime& local) const;

  const TimeZone& Zone() const { return *zone_; }
  void SetTimeZone(std::unique_ptr<TimeZone> zone);

 private:
  std::unique_ptr<TimeZone> zone_;
};

}  // namespace engine
