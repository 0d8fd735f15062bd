/*
 * Hands out the installed store, or one in memory made on the first call that finds none
 * installed; Use drops the one in memory.
 */
#include "game/core/PlayerPrefs.h"

#include <memory>

namespace drovelGame {
namespace {

engine::KeyValueStore* installed = nullptr;
std::unique_ptr<engine::KeyValueStore> memory;

}  // namespace

void PlayerPrefs::Use(engine::KeyValueStore* store) {
  installed = store;
  memory.reset();
}

engine::KeyValueStore& PlayerPrefs::Store() {
  if (installed) return *installed;
  if (!memory) memory = std::make_unique<engine::KeyValueStore>(":memory:");
  return *memory;
}

}  // namespace drovelGame
