#include "engine/util/Clock.h"

#include "engine/util/FixedOffsetTimeZone.h"

#include <algorithm>

namespace engine {

Clock::Clock(std::unique_ptr<TimeZone> zone) { SetTimeZone(std::move(zone)); }

void Clock::SetTimeZone(std::unique_ptr<TimeZone> zone) {
  zone_ = zone ? std::move(zone) : std::make_unique<FixedOffsetTimeZone>(0);
}

DateTime Clock::ToLocal(int64_t utcMillis) const {
  // Clamped a day beyond the supported span so that adding the offset cannot overflow.
  const int64_t utc = std::clamp(utcMillis, kMinCivilMillis - kMillisPerDay, kMaxCivilMillis + kMillisPerDay);
  return FromCivilMillis(utc + int64_t{zone_->OffsetSecondsAt(utc)} * 1000);
}

int64_t Clock::ToUtcMillis(const DateTime& local) const {
  const int64_t civil = ToCivilMillis(local);
  // Offsets stay within a day of UTC, so the offsets a day either side are those before and after
  // any switch near this local time.
  const int64_t offsetBefore = int64_t{zone_->OffsetSecondsAt(civil - kMillisPerDay)} * 1000;
  const int64_t offsetAfter = int64_t{zone_->OffsetSecondsAt(civil + kMillisPerDay)} * 1000;
  auto fits = [this](int64_t utc, int64_t offset) { return int64_t{zone_->OffsetSecondsAt(utc)} * 1000 == offset; };
  if (fits(civil - offsetAfter, offsetAfter)) return civil - offsetAfter;
  // Before the switch, or inside a gap, where the earlier offset carries the time forward.
  return civil - offsetBefore;
}

}  // namespace engine
