#pragma once

#include "engine/util/Clock.h"

#include <atomic>
#include <limits>

namespace engine {

// A clock that moves only when told: set by tests and scripts, advanced by the headless frame loop.
// Reading it from another thread is safe.
class ManualClock : public Clock {
 public:
  // Starts at 1970-01-01 00:00 UTC; a null zone means UTC.
  explicit ManualClock(int64_t utcMillis = 0, std::unique_ptr<TimeZone> zone = nullptr)
      : Clock(std::move(zone)), utcMillis_(utcMillis) {}

  int64_t UtcMillis() const override { return utcMillis_.load(); }

  void Set(int64_t utcMillis) { utcMillis_.store(utcMillis); }
  // The instant the clock's zone shows as `local` (see ToUtcMillis for switch days).
  void Set(const DateTime& local) { Set(ToUtcMillis(local)); }

  // Saturates instead of overflowing.
  void Advance(int64_t millis) {
    int64_t current = utcMillis_.load();
    int64_t next = 0;
    do {
      if (__builtin_add_overflow(current, millis, &next)) {
        next = millis > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
      }
    } while (!utcMillis_.compare_exchange_weak(current, next));
  }

 private:
  std::atomic<int64_t> utcMillis_;
};

}  // namespace engine
