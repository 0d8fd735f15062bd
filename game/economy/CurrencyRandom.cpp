/*
 * Picks the generator afresh on each call, since the current world can change between draws.
 */
#include "game/economy/CurrencyRandom.h"

#include "engine/core/World.h"

namespace drovelGame {

engine::Random& CurrencyRandom::Get() {
  if (engine::World* world = engine::World::Current()) return world->random();
  static engine::Random withoutWorld;
  return withoutWorld;
}

}  // namespace drovelGame
