#pragma once

#include "engine/core/Component.h"
#include "engine/util/DateTime.h"

#include <optional>
#include <string>

namespace engine {
class ManualClock;
class World;
}  // namespace engine

// The game's clock when the command line or a play script sets it: it starts at a chosen local
// time (the zone from TZ) and runs on with the game's unscaled time, frame by frame, so that waits
// and play move the day forward as they would on a phone.
class GameClockDriver : public engine::Component {
 public:
  // Reads "YYYY-MM-DDTHH:MM:SS"; nothing when it is not a date and time of the calendar.
  static std::optional<engine::DateTime> ParseLocalDateTime(const std::string& text);
  // The world's driver, made with its clock on first use (the clock is installed as the game's).
  static GameClockDriver& In(engine::World& world);

  void SetLocalTime(const engine::DateTime& local);
  void Update() override;

 private:
  engine::ManualClock* clock_ = nullptr;  // owned by the game's clock holder
  double carried_ = 0;                    // unscaled seconds not yet moved (under a millisecond)
};
