/*
 * Checks the daily lucky draw: a weighted pick from a table of rows, one draw per day, and the
 * grant of the prize. UseRows fills the table and makes the manager read it; PickFor maps a given
 * number to a row, RandomVo supplies a random one, and LuckyDraw adds the daily limit.
 * AddLuckyDraw grants a prize directly, so the amounts can be tested without a draw.
 */
#include "game/economy/LuckyDrawManager.h"

#include "engine/core/World.h"
#include "engine/util/Random.h"
#include "game/core/BattleItemPrefsData.h"
#include "game/core/GameUtils.h"
#include "tests/game/economy/CurrencyFixture.h"

#include <memory>
#include <set>
#include <vector>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

// `rate` is a weight relative to the other rows; the tables here add up to 100, 0.8 or 1.
LuckyDrawStruct Row(int type, int itemId, double addNum, double rate) {
  LuckyDrawStruct row;
  row.Type = type;
  row.ItemId = itemId;
  row.AddNum = addNum;
  row.Rate = rate;
  return row;
}

class LuckyDraw : public CurrencyFixture {
 protected:
  // A price of 1000 makes coin prizes easy to check, and booster 1 is in its table before
  // BattleItemData loads, so grants of item 1 can be counted.
  LuckyDraw() {
    UseTables({FirePowerCosting("1000")});
    BattleItemStruct booster;
    booster.ID = 1;
    GameJson::Instance().BattleItemJson.Assign({booster});
    GD::BattleItemData = std::make_unique<BattleItemPrefsData>();
    GD::BattleItemData->InitLoadData();
  }

  void UseRows(std::vector<LuckyDrawStruct> rows) {
    GameJson::Instance().LuckyDrawJson.Assign(std::move(rows));
    // The manager takes its rows in InitList, so this has to follow each change of the table.
    draws.InitList();
  }

  LuckyDrawManager& draws = LuckyDrawManager::Instance();
  engine::log::Capture log;
};

TEST_F(LuckyDraw, ThePickCoversTheWholeRangeOfTheWeights) {
  UseRows({Row(1, 1, 1, 10), Row(2, 1, 1, 20), Row(3, 1, 1, 30), Row(4, 1, 1, 40)});
  struct Case {
    float r;
    // The running sums are 10, 30, 60 and 100, and a row includes its upper bound: 10 still picks
    // type 1, 10.5 picks type 2, and 60.25 is just past the third row.
    int type;
  } cases[] = {{0, 1}, {10, 1}, {10.5f, 2}, {30, 2}, {60.25f, 4}, {100, 4}};
  for (const Case& c : cases) EXPECT_EQ(draws.PickFor(c.r).GetDrawType(), c.type) << c.r;
  EXPECT_FALSE(log.Contains("random luckydraw vo failed"));
  // Past the total (only reachable by rounding): the last row, and the fault is logged.
  EXPECT_EQ(draws.PickFor(100.5f).GetDrawType(), 4);
  EXPECT_TRUE(log.Contains("[LuckyDrawManager]RandomVo , random luckydraw vo failed."));
}

TEST_F(LuckyDraw, RandomDrawsPickEveryRowAndNeverFallOffTheTable) {
  engine::World world;  // the draws come from the world's seeded source
  world.random().Seed(5);
  std::vector<LuckyDrawStruct> rows;
  // 0.1 has no exact binary form, so the sum of eight such weights carries rounding errors, which
  // could push a draw past the last row.
  for (int type = 1; type <= 8; ++type) rows.push_back(Row(type, 0, 1, 0.1));
  UseRows(rows);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(draws.RandomVo().GetDrawType());
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_FALSE(log.Contains("random luckydraw vo failed"));
}

TEST_F(LuckyDraw, TheDayIsMarkedUsedAndStoredBeforeThePrizeAndSurvivesARestart) {
  UseRows({Row(8, 0, 100, 1)});
  ASSERT_TRUE(draws.CanLuckyDraw());
  EXPECT_TRUE(draws.LuckyDraw().has_value());
  EXPECT_EQ(store.GetInt(LuckyDrawManager::kStoreKey, 0), 1);
  EXPECT_FALSE(draws.LuckyDraw().has_value()) << "one draw a day";

  Singletons::ResetAll();
  LuckyDrawManager& next = LuckyDrawManager::Instance();
  // The new instance starts without the mark or the rows, so both are loaded as at start-up.
  next.InitLuckyBoxTime(store.GetInt(LuckyDrawManager::kStoreKey, 0));
  next.InitList();
  EXPECT_EQ(next.IsLuckyBox(), 1);
  EXPECT_FALSE(next.LuckyDraw().has_value());
  next.SetLuckyBoxTime(0);  // the daily reset
  EXPECT_TRUE(next.LuckyDraw().has_value());
}

TEST_F(LuckyDraw, AnEmptyTableGivesNoPrizeAndKeepsTheDayOpen) {
  UseRows({});
  EXPECT_FALSE(draws.LuckyDraw().has_value());
  // A failed draw must not use up the day. RandomVo returns an entry of type 0 in this case.
  EXPECT_TRUE(draws.CanLuckyDraw());
  EXPECT_EQ(draws.RandomVo().GetDrawType(), 0);
}

TEST_F(LuckyDraw, EachKindOfPrizeGrantsWhatItShows) {
  GD::CurCoin = 50;
  GD::CurDiamond = 7;
  // 3 times the fire power price of 1000, added to the 50 coins held.
  const LuckyDrawVo coins(7, 0, 3, 1);
  EXPECT_EQ(LuckyDrawManager::CellText(coins), "+ " + GameUtils::FloatToUnit(3000));
  draws.AddLuckyDraw(coins);
  EXPECT_FLOAT_EQ(GD::CurCoin, 3050);

  // Adds a fixed 100 to the 7 held, although AddNum is 7.
  draws.AddLuckyDraw(LuckyDrawVo(8, 0, 7, 1));  // the diamonds do not follow AddNum
  EXPECT_FLOAT_EQ(GD::CurDiamond, 107);

  // The count is cut to a whole number, so 2.9 grants 2 boosters.
  draws.AddLuckyDraw(LuckyDrawVo(1, 1, 2.9f, 1));
  EXPECT_EQ(GD::BattleItemData->GetOwnBattleItem(1), 2);
  draws.AddLuckyDraw(LuckyDrawVo(1, 1, -4, 1));
  EXPECT_EQ(GD::BattleItemData->GetOwnBattleItem(1), 2) << "a negative count takes nothing";

  draws.AddLuckyDraw(LuckyDrawVo(5, 0, 9, 1));  // no booster id, not a coin or diamond cell
  EXPECT_FLOAT_EQ(GD::CurCoin, 3050);
  EXPECT_FLOAT_EQ(GD::CurDiamond, 107);
  EXPECT_EQ(LuckyDrawManager::CellText(LuckyDrawVo(8, 0, 100, 1)), "");
}

TEST_F(LuckyDraw, ACoinPrizeIsPricedAtTheFirePowerPriceOfTheGrant) {
  UseTables({FirePowerCosting("1000"), FirePowerCosting("2000")});
  GD::CurCoin = 0;
  const LuckyDrawVo coins(6, 0, 1, 1);
  // The level changes after the prize was made. It pays 1 x 2000 from row 1, so the price is
  // looked up at the grant.
  GD::FirePowerLevel = 1;
  draws.AddLuckyDraw(coins);
  EXPECT_FLOAT_EQ(GD::CurCoin, 2000);
}

}  // namespace
}  // namespace drovelGame::testing
