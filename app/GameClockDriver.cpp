/*
 * Supplies a clock that can be set to a chosen moment and then moves with the frames. In finds or
 * builds the world's one driver and installs its clock as the game's; SetLocalTime picks the
 * moment, and Update moves it on in whole milliseconds. Both use the pointer that In fills in, so
 * a driver has to come from In.
 */
#include "app/GameClockDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/util/ManualClock.h"
#include "engine/util/SystemTimeZone.h"
#include "game/core/GameClock.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace {
constexpr const char* kObjectName = "GameClockDriver";
}

std::optional<engine::DateTime> GameClockDriver::ParseLocalDateTime(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int length = 0;
  // %n gives the characters read, so comparing it with the size refuses trailing text, and the
  // fixed 19 refuses a month written 1 instead of 01. The month is checked before DaysInMonth
  // receives it.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &length) !=
          6 ||
      static_cast<size_t>(length) != text.size() || text.size() != 19 || year < 1 || month < 1 || month > 12 ||
      day < 1 || day > engine::DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    return std::nullopt;
  }
  return engine::DateTime::Of(year, month, day, hour, minute, second);
}

GameClockDriver& GameClockDriver::In(engine::World& world) {
  if (engine::GameObject* found = world.Find(kObjectName)) {
    if (auto* driver = found->GetComponent<GameClockDriver>()) return *driver;
  }
  auto* driver = world.CreateObject(kObjectName)->AddComponent<GameClockDriver>();
  auto clock = std::make_unique<engine::ManualClock>(0, std::make_unique<engine::SystemTimeZone>());
  // Taken before the move below, which leaves the local pointer empty.
  driver->clock_ = clock.get();
  drovelGame::GameClock::Set(std::move(clock));
  return *driver;
}

void GameClockDriver::SetLocalTime(const engine::DateTime& local) {
  clock_->Set(local);
  carried_ = 0;
}

void GameClockDriver::Update() {
  carried_ += world().time().unscaledDeltaTime;
  // A frame of 16.67 ms moves the clock 16 and carries 0.67; the next makes 17.33 and moves it 17,
  // so no time is lost to rounding.
  const double whole = std::floor(carried_ * 1000.0);
  clock_->Advance(static_cast<int64_t>(whole));
  carried_ -= whole / 1000.0;
}
