#include "game/core/GameClock.h"

#include "engine/util/SystemClock.h"

namespace drovelGame {
namespace {

const engine::Clock* inUse = nullptr;

}  // namespace

const engine::Clock& GameClock::Get() {
  static const engine::SystemClock device;
  return inUse ? *inUse : device;
}

void GameClock::Use(const engine::Clock* clock) { inUse = clock; }

}  // namespace drovelGame
