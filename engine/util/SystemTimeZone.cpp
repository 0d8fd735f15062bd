#include "engine/util/SystemTimeZone.h"

#include <ctime>

namespace engine {

int SystemTimeZone::OffsetSecondsAt(int64_t utcMillis) const {
  // Floor to whole seconds so that the last millisecond before a switch still reads the old offset.
  const int64_t seconds = utcMillis / 1000 - (utcMillis % 1000 < 0);
  const auto when = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
