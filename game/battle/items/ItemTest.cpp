/*
 * Registers the template fields of the pickup trial and defines the static handle that Awake sets
 * and Instance() reads.
 */
#include "game/battle/items/ItemTest.h"

#include "engine/core/ComponentRegistry.h"

namespace drovelGame {

engine::Ref<ItemTest> ItemTest::instance_;

void ItemTest::Register(engine::ComponentRegistry& registry) {
  registry.Register<ItemTest>("ItemTest")
      .Field("TestItem", &ItemTest::TestItem)
      .Field("MinVenomLevel", &ItemTest::MinVenomLevel)
      .Field("Chance", &ItemTest::Chance);
}

}  // namespace drovelGame
