/*
 * Checks how pooled battle objects are handed out, freed and reused. Spawn looks in the list of a
 * key for a free object and copies the template when there is none; Clean frees an object, which
 * then reads as dirty and sits at (5000, 5000). The later tests go through the coin manager, whose
 * Sqawn takes its pickups from the same pool, so the pool's lists show what was made. Freed
 * objects stay in their list until Destroy, so list size counts copies while InUse counts those
 * taken.
 */
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/items/FloatProp.h"
#include "game/battle/items/ItemBase.h"
#include "tests/game/battle/items/ItemsFixture.h"

namespace drovelGame::testing {
namespace {

class ItemPoolTest : public ItemsFixture {};

TEST_F(ItemPoolTest, AFreeObjectIsHandedOutUntilSomeoneTakesIt) {
  // The first argument of Spawn names the pool's list and the second the template to copy. Here
  // both are the same path.
  const std::string key = ResPath::FLOATPROP;
  // Nothing free: every call makes a copy, which starts in use.
  auto* first = pool().Spawn<FloatProp>(key, key);
  auto* second = pool().Spawn<FloatProp>(key, key);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_FALSE(first->IsDirty());

  // Clean frees the object by parking it far outside the field; this kind stays active while it
  // waits.
  second->Clean();
  EXPECT_TRUE(IsParked(*second));
  EXPECT_TRUE(second->gameObject().activeSelf());
  // Free and not yet taken: the same object again.
  EXPECT_EQ(pool().Spawn<FloatProp>(key, key), second);
  EXPECT_EQ(pool().Spawn<FloatProp>(key, key), second);
  // SetInit is what takes the object. After it nothing is free, so the next Spawn has to make a
  // third copy.
  second->SetInit();
  auto* third = pool().Spawn<FloatProp>(key, key);
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_EQ(pool().Items(key).size(), 3u);
}

TEST_F(ItemPoolTest, ReParentingLiftsTheSortingOrderByTheLayer) {
  engine::GameObject* icon = world.CreateObject("Icon");
  // Two different orders under one icon show that re-parenting gives both sprites one common
  // value, 43 or 113, and does not keep their distance of 4.
  for (int order : {3, 7}) {
    engine::GameObject* child = world.CreateObject("Sprite", &icon->transform());
    child->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(order);
  }
  auto* item = icon->AddComponent<FloatProp>();
  auto orders = [&] {
    std::vector<int> found;
    for (auto* renderer : icon->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      found.push_back(renderer->sortingOrder());
    }
    return found;
  };

  item->SetParent(&layer(UIViewManager::LAYER_SPRITE));
  EXPECT_EQ(orders(), (std::vector<int>{43, 43}));
  // A second move to the same layer must change nothing. Adding the layer to the current order
  // instead of the template's would raise the 43 again here.
  item->SetParent(&layer(UIViewManager::LAYER_SPRITE));
  EXPECT_EQ(orders(), (std::vector<int>{43, 43}));
  // Moved between the layers again and again, as pooled coins are: the template's order plus
  // the layer it is on now.
  for (int round = 0; round < 3; ++round) {
    item->SetParent(&layer(UIViewManager::LAYER_SPRITE_SHORT));
    EXPECT_EQ(orders(), (std::vector<int>{113, 113}));
    item->SetParent(&layer(UIViewManager::LAYER_SPRITE));
    EXPECT_EQ(orders(), (std::vector<int>{43, 43}));
  }
}

TEST_F(ItemPoolTest, ReusedObjectMovesToTheAskedLayer) {
  const std::string key = ResPath::FLOATCOIN;
  auto* coin = pool().Spawn<FloatGold>(key, key);
  ASSERT_NE(coin, nullptr);
  coin->Clean();
  // A reused object still has the parent of its last use, so Spawn must apply the asked layer to
  // free objects as well as to new copies.
  auto* again = pool().Spawn<FloatGold>(key, key, &layer(UIViewManager::LAYER_SPRITE_SHORT));
  ASSERT_EQ(again, coin);
  EXPECT_EQ(coin->transform().parent(), &layer(UIViewManager::LAYER_SPRITE_SHORT));
}

TEST_F(ItemPoolTest, PickupsOfEveryKindComeFromTheirTemplate) {
  // The x position encodes the kind, so kind 3 lies at 1.5. The second loop can then tell that the
  // pickup in a list is the one launched for that kind.
  for (int kind = CoinManager::WeakenVenom; kind <= CoinManager::ItemWingman; ++kind) {
    coins().Sqawn({0.5f * static_cast<float>(kind), 1}, static_cast<CoinManager::Type>(kind), {1, 0}, false);
  }
  for (int kind = CoinManager::WeakenVenom; kind <= CoinManager::ItemWingman; ++kind) {
    // Kinds count from 1 and the path list from 0, so kind 1 reads entry 0.
    const std::string path = ResPath::ITEM_LIST[static_cast<size_t>(kind) - 1];
    SCOPED_TRACE(path);
    const std::vector<GameItem*> items = InUse(path);
    ASSERT_EQ(items.size(), 1u);
    auto* pickup = dynamic_cast<ItemBase*>(items[0]);
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->type(), kind);
    // The copy carries the last part of its template's path as its name, without any suffix for
    // being a copy.
    EXPECT_EQ(pickup->gameObject().name(), path.substr(path.rfind('/') + 1));
    EXPECT_EQ(pickup->transform().parent(), &layer(UIViewManager::LAYER_SPRITE));
    EXPECT_FLOAT_EQ(pickup->transform().localPosition().x, 0.5f * static_cast<float>(kind));
  }
  EXPECT_FALSE(log.Contains("ItemBase Type is nil"));
}

TEST_F(ItemPoolTest, KindsWithoutAPickupSpawnNothing) {
  for (CoinManager::Type kind :
       {CoinManager::ITEM_INDEX, CoinManager::COUNT, CoinManager::NONE, static_cast<CoinManager::Type>(-1)}) {
    // The log is emptied for each kind so that the count of 1 belongs to this kind alone.
    log.Clear();
    coins().Sqawn({0, 0}, kind, {0, 1}, true);
    EXPECT_EQ(log.Count("ItemBase Type is nil"), 1) << kind;
  }
  // Checks the whole lists, not just objects in use: a rejected kind must not leave a free copy
  // behind either.
  for (const char* path : ResPath::ITEM_LIST) EXPECT_TRUE(pool().Items(path).empty()) << path;
}

TEST_F(ItemPoolTest, CleanAllItemsFreesEveryPickupAndTheyAreReused) {
  GameGlobalData::CoinRecoverPos = {0, 8};
  for (int i = 0; i < 2; ++i) coins().Sqawn({0, 0}, CoinManager::FastFireRate, {0, 1}, false);
  coins().Sqawn({0, 0}, CoinManager::ItemWingman, {0, 1}, true);
  coins().SpawnFloatCoin(3, 1, {0, 0});

  pool().CleanAllItems();
  for (const char* path : ResPath::ITEM_LIST) {
    for (GameItem* item : pool().Items(path)) {
      EXPECT_TRUE(item->IsDirty()) << path;
      EXPECT_TRUE(IsParked(*item)) << path;
    }
  }
  // CleanAllItems leaves the floating coin in use, although it comes from the same pool as the
  // pickups.
  EXPECT_EQ(CoinsInUse().size(), 1u);

  // The next drops take the freed copies instead of making new ones.
  for (int i = 0; i < 2; ++i) coins().Sqawn({0, 0}, CoinManager::FastFireRate, {0, 1}, false);
  // Still 2 after four launches of this kind: both later ones took freed copies.
  EXPECT_EQ(pool().Items(ResPath::ITEM_FAST_FIRE_RATE).size(), 2u);
  EXPECT_EQ(InUse(ResPath::ITEM_FAST_FIRE_RATE).size(), 2u);
}

TEST_F(ItemPoolTest, DestroyDisposesEveryObjectOfTheKey) {
  coins().Sqawn({0, 0}, CoinManager::SlowPlayer, {0, 1}, false);
  coins().Sqawn({0, 0}, CoinManager::SlowPlayer, {0, 1}, false);
  // Frees both copies, and the next launch takes one back. The list now holds one object in use
  // and one free, and Destroy has to remove both sorts.
  pool().Clean(ResPath::ITEM_SLOW_PLAYER);
  coins().Sqawn({0, 0}, CoinManager::SlowPlayer, {0, 1}, false);
  const std::vector<GameItem*> items = pool().Items(ResPath::ITEM_SLOW_PLAYER);
  ASSERT_EQ(items.size(), 2u);
  // The Ref turns false once its object is destroyed, which a raw pointer could not show. It is
  // read after a frame has run, while the pool's list is empty right after Destroy.
  engine::Ref<GameItem> kept(items[0]);

  pool().Destroy(ResPath::ITEM_SLOW_PLAYER);
  EXPECT_TRUE(pool().Items(ResPath::ITEM_SLOW_PLAYER).empty());
  world.StepFrames(1);
  EXPECT_FALSE(kept);
  // Keys nobody used: nothing happens to them or to the pickups of other keys.
  coins().Sqawn({0, 0}, CoinManager::SlowPlayer, {0, 1}, false);
  // A copy of the list, so the later comparison finds an added, removed or exchanged pickup.
  const std::vector<GameItem*> others = pool().Items(ResPath::ITEM_SLOW_PLAYER);
  ASSERT_EQ(others.size(), 1u);
  pool().Destroy("GameObject/Item/Nothing");
  pool().Clean("GameObject/Item/Nothing");
  pool().Pause("GameObject/Item/Nothing");
  pool().Continue("GameObject/Item/Nothing");
  world.StepFrames(1);
  EXPECT_TRUE(pool().Items("GameObject/Item/Nothing").empty());
  EXPECT_EQ(pool().Items(ResPath::ITEM_SLOW_PLAYER), others);
  EXPECT_FALSE(others[0]->IsDirty());
  EXPECT_FALSE(IsParked(*others[0]));
}

TEST_F(ItemPoolTest, ATemplateWithoutTheComponentGivesNothing) {
  // Two ways to fail: a template that exists but has no FloatGold, and a path with no template.
  // Both return null and leave no entry under the key, so a later Spawn cannot be handed a useless
  // object.
  EXPECT_EQ(pool().Spawn<FloatGold>("missing", ResPath::FLOATDIAMOND), nullptr);
  EXPECT_EQ(pool().Spawn<FloatGold>("missing", "GameObject/Item/NoSuchTemplate"), nullptr);
  EXPECT_TRUE(pool().Items("missing").empty());
}

}  // namespace
}  // namespace drovelGame::testing
