#pragma once

#include "engine/util/DateTime.h"

#include <fmt/format.h>

#include <ostream>

namespace engine {

// Readable failure messages for DateTime comparisons.
inline void PrintTo(const DateTime& t, std::ostream* os) {
  *os << fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} (weekday {})", t.year, t.month, t.day, t.hour, t.minute,
                     t.second, t.millisecond, t.dayOfWeek);
}

}  // namespace engine
