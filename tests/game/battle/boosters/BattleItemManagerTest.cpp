/*
 * Spends boosters through BattleItemManager and checks what each use leaves behind: the owned
 * count, its "BattleItem" key in the store, the notices sent and the ready state. Own adds stock
 * through the stored booster state, Use asks the manager to consume one, and stepping the world
 * lets the effect run out. The shared fixture records the notices in `lines`, so a refused use
 * shows there as no new line.
 */
#include "tests/game/battle/boosters/BoostersFixture.h"

#include <array>

namespace drovelGame::testing {
namespace {

using BoosterUse = BoostersFixture;
using State = BattleItemBase::BattleItemState;

TEST_F(BoosterUse, SpendsOneRunsForItsTimeAndIsReadyAgain) {
  Own(Id::EnhanceBulletDamage, 2);
  ASSERT_TRUE(Use(Id::EnhanceBulletDamage));
  EXPECT_EQ(Owned(Id::EnhanceBulletDamage), 1);
  EXPECT_EQ(store.GetInt("BattleItem1"), 1);
  EXPECT_EQ(lines, std::vector<std::string>{"start 1"});
  ASSERT_NE(started(), nullptr);
  EXPECT_EQ(started()->ItemName, "Fire power up");
  EXPECT_EQ(started()->ItemIconName, "firepower_vip");
  EXPECT_FALSE(manager().CheckItemStateReady(1));

  // The same booster cannot run twice at once, however many are owned.
  EXPECT_FALSE(Use(Id::EnhanceBulletDamage));
  // The refused second use must not take from the stock, so the one left is still there for the
  // use after the time-out.
  EXPECT_EQ(Owned(Id::EnhanceBulletDamage), 1);

  // The table gives this booster 15 s: 14.9 s is just short of the end, and the next 0.2 s brings
  // it to 15.1 s.
  world.StepSeconds(14.9f);
  EXPECT_EQ(started()->CurrentBattleItemState, State::InUse);
  world.StepSeconds(0.2f);
  EXPECT_EQ(started()->CurrentBattleItemState, State::Ready);
  EXPECT_EQ(lines, (std::vector<std::string>{"start 1", "timeout 1"}));
  EXPECT_TRUE(Use(Id::EnhanceBulletDamage));
  EXPECT_EQ(Owned(Id::EnhanceBulletDamage), 0);
}

TEST_F(BoosterUse, RefusedWithNoneOwnedOrOutOfBattle) {
  EXPECT_FALSE(Use(Id::WeakenVenom));
  EXPECT_EQ(data().BattleItemWeakenVenomSpeedFactor, 1);

  Own(Id::WeakenVenom, 1);
  for (GameState state : {GameState::Main, GameState::Pass, GameState::Result}) {
    GD::GameState = state;
    EXPECT_FALSE(Use(Id::WeakenVenom));
  }
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(Owned(Id::WeakenVenom), 1);
  // A refused use is not entered in the list of uses; 0 marks a free slot.
  EXPECT_EQ(manager().GetUseItems(), (std::array<int, 2>{0, 0}));
  EXPECT_TRUE(manager().CheckItemStateReady(3));
}

TEST_F(BoosterUse, ATableIdWithoutABoosterIsUnlawful) {
  // The manager reads the table when first used.
  GameJson::Instance().BattleItemJson.Assign({{1, "", 15, 30, "Fire power up"}, {6, "", 5, 10, "Unknown"}});
  // The counts are loaded per table id, so the stock has to be loaded again after the table
  // changes.
  LoadStock();
  // With three owned, the refusal below cannot come from an empty stock.
  GD::BattleItemData->OwnBattleItemDic[6] = 3;

  EXPECT_FALSE(manager().ConsumeItem(6));
  EXPECT_TRUE(log.Contains("[BattleItemManager] ConsumeItem ID is Unlawful id:6"));
  EXPECT_EQ(GD::BattleItemData->GetOwnBattleItem(6), 3);
  EXPECT_FALSE(manager().CheckItemStateReady(6));
  EXPECT_TRUE(manager().CheckItemStateReady(1));
  EXPECT_EQ(manager().GetOwnBattleItem(7), 0);
}

TEST_F(BoosterUse, OnlyTheFirstTwoUsesOfALevelAreLogged) {
  Own(Id::FastFireRate, 1);
  Own(Id::WeakenVenom, 1);
  Own(Id::InvincibleShield, 1);
  EXPECT_TRUE(Use(Id::WeakenVenom));
  EXPECT_TRUE(Use(Id::FastFireRate));
  EXPECT_TRUE(Use(Id::InvincibleShield));
  EXPECT_TRUE(GD::IsHurt);  // the third one still runs
  // Ids stand in the order of use, not sorted: 3 (WeakenVenom), then 2 (FastFireRate). The third
  // use, id 4, pushes neither out.
  EXPECT_EQ(manager().GetUseItems(), (std::array<int, 2>{3, 2}));

  manager().CleanUseItem();
  EXPECT_EQ(manager().GetUseItems(), (std::array<int, 2>{0, 0}));
}

TEST_F(BoosterUse, GiftGivesTwoOfTheFirstThreeAndLightsTheShopDot) {
  Own(Id::EnhanceBulletDamage, 1);
  manager().GivePropsFree();
  // The gift adds to what is owned: 1 + 2 = 3.
  EXPECT_EQ(Owned(Id::EnhanceBulletDamage), 3);
  EXPECT_EQ(Owned(Id::FastFireRate), 2);
  EXPECT_EQ(Owned(Id::WeakenVenom), 2);
  EXPECT_EQ(Owned(Id::InvincibleShield), 0);
  EXPECT_EQ(store.GetInt("BattleItem2"), 2);
  EXPECT_EQ(lines, std::vector<std::string>(3, "propshop tip true"));

  lines.clear();
  // With true as the last argument the count changes but the shop notice is not sent.
  manager().SetBattleItemNumber(4, 5, true);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(Owned(Id::InvincibleShield), 5);
}

TEST_F(BoosterUse, TableRowsByIndexAndById) {
  EXPECT_EQ(manager().GetBattleItemStructByIndex(3).ID, 4);
  EXPECT_EQ(manager().GetBattleItemStructByItemId(5).Time, 3);

  // An index off either end, 5 or -1 in a table of five rows, logs and falls back to the first
  // row, while an unknown id gives a record with ID 0.
  EXPECT_EQ(manager().GetBattleItemStructByIndex(5).ID, 1);
  EXPECT_EQ(manager().GetBattleItemStructByIndex(-1).ID, 1);
  EXPECT_EQ(log.Count("GetBattleItemStructByIndex index is out of range"), 2);
  EXPECT_EQ(manager().GetBattleItemStructByItemId(9).ID, 0);
}

}  // namespace
}  // namespace drovelGame::testing
