#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Thing : engine::Object {
  int value = 0;
};

// A freed object's slot is handed to the next one made: old handles must not see the newcomer.
TEST(Ref, AHandleToAFreedObjectStaysNullWhenItsSlotIsTakenAgain) {
  auto first = std::make_unique<Thing>();
  const engine::Ref<Thing> old(first.get());
  const uint32_t slot = first->lifeSlot();
  first.reset();
  auto second = std::make_unique<Thing>();
  ASSERT_EQ(second->lifeSlot(), slot) << "the slot freed last is reused first";
  EXPECT_FALSE(old);
  const engine::Ref<Thing> fresh(second.get());
  EXPECT_EQ(fresh.Get(), second.get());
  EXPECT_FALSE(old == fresh);
}

TEST(Ref, ACopyLivesApartAndHandlesConvertToTheBase) {
  auto original = std::make_unique<Thing>();
  auto copy = std::make_unique<Thing>(*original);
  EXPECT_NE(copy->lifeSlot(), original->lifeSlot());
  const engine::Ref<Thing> toCopy(copy.get());
  const engine::Ref<const engine::Object> asBase(toCopy);
  original.reset();
  EXPECT_EQ(asBase.Get(), copy.get());
  copy.reset();
  EXPECT_FALSE(asBase);
  EXPECT_FALSE(engine::Ref<Thing>(nullptr));
}

// Tens of thousands of objects at once, as in a crowded field: the slots run past one block of
// counts into the next, and every handle tells its own object's life.
TEST(Ref, ManyObjectsAcrossTheBlocksOfCountsEachKeepTheirOwnLife) {
  std::vector<std::unique_ptr<Thing>> things;
  std::vector<engine::Ref<Thing>> refs;
  for (int i = 0; i < 40000; ++i) {
    things.push_back(std::make_unique<Thing>());
    refs.emplace_back(things.back().get());
  }
  for (size_t i = 0; i < things.size(); i += 2) things[i].reset();
  for (int i = 0; i < 30000; ++i) things.push_back(std::make_unique<Thing>());
  for (size_t i = 0; i < refs.size(); ++i) {
    ASSERT_EQ(refs[i].Get(), i % 2 ? things[i].get() : nullptr) << i;
  }
}

}  // namespace
