/*
 * Holds the clock in a function-local static, so it exists from the first call on.
 */
#include "game/core/GameClock.h"

#include "engine/util/SystemClock.h"

namespace drovelGame {
namespace {

std::unique_ptr<engine::Clock>& Installed() {
  static std::unique_ptr<engine::Clock> clock = std::make_unique<engine::SystemClock>();
  return clock;
}

}  // namespace

engine::Clock& GameClock::Get() { return *Installed(); }

void GameClock::Set(std::unique_ptr<engine::Clock> clock) {
  // This destroys the previous clock, so a reference from Get must not be kept across Set.
  Installed() = clock ? std::move(clock) : std::make_unique<engine::SystemClock>();
}

}  // namespace drovelGame
