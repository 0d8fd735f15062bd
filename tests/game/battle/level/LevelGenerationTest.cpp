/*
 * Checks how table rows become the list of viruses of a level: hit points split over three rounds,
 * hit counts scaled by the player's damage per second, then start positions, items and coins. Some
 * tests go through the facade, where Init builds everything and the result is read from level().
 * Others give a LevelDataHandle a few rows of their own and call Init, then SetRounds if they need
 * rounds. Upgrade levels and NeedHitCount are global state, so they must be set before Init.
 */
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "game/battle/level/LevelDataHandle.h"
#include "game/core/GameUtils.h"
#include "tests/game/battle/level/LevelFixture.h"

#include <cmath>
#include <numeric>

namespace drovelGame::testing {
namespace {

using LevelGenerationTest = LevelFixture;

// Every split doubles the number of viruses, and a divide count of n means n - 1 splits: 1 gives
// 1, 3 gives 4, 5 gives 16. The count must be at least 1, or the shift is undefined.
int Leaves(int divideCount) { return 1 << (divideCount - 1); }

// Worth of one leaf's coins, not their number: two coins of cost 10 and three of cost 1 give 23.
int LeafTotal(const std::vector<CoinVO>& leaf) {
  int total = 0;
  for (const CoinVO& coin : leaf) total += coin.Cost * coin.Count;
  return total;
}

struct RealLevel {
  int index;
  int speedLevel;
  int powerLevel;
};

// Rows of the committed tables, with the upgrades a player typically has there.
TEST_F(LevelGenerationTest, RealRowsSplitTheirHitPointsOverThreeRoundsAndListEveryVirus) {
  // The item budget of each level below; it is the 2 in the expected number of marked viruses.
  drops->count = 2;
  for (const RealLevel& row : {RealLevel{0, 0, 0}, RealLevel{4, 7, 1}, RealLevel{14, 17, 10}, RealLevel{99, 71, 64},
                               RealLevel{899, 120, 345}}) {
    SCOPED_TRACE(row.index);
    GameGlobalData::FireSpeedLevel = row.speedLevel;
    GameGlobalData::FirePowerLevel = row.powerLevel;
    // Init adds to this count, so without the reset the sum of the previous row would still be in
    // it.
    GameGlobalData::NeedHitCount = 0;
    const LevelStruct& levelRow = GameJson::Instance().LevelJson[row.index];
    // Ids in the tables start at 1 and rows at 0, hence the - 1 here and for BallID below.
    const BarrierCombineStruct& combineRow = GameJson::Instance().BarrierCombineJson[levelRow.CombineIDs[0] - 1];
    balls().Init(row.index, levelRow);

    const LevelDataHandle& handle = *level().Handle();
    const float total = GameUtils::UnitToFloat(combineRow.TotalHp);
    const float shares[] = {0.2f, 0.3f, 0.5f};
    ASSERT_EQ(handle.RoundList().size(), 3u);
    for (size_t round = 0; round < 3; ++round) {
      // Each share is rounded up by itself, so the rounds together may exceed the total: 35 gives
      // 7, 11 and 18, which is 36.
      const float budget = std::ceil(total * shares[round]);
      EXPECT_EQ(handle.RoundHps()[round], budget);
      const auto& viruses = handle.RoundList()[round];
      const float hp = std::accumulate(viruses.begin(), viruses.end(), 0.0f,
                                       [](float sum, const RoundVO& virus) { return sum + virus.hp; });
      // A first virus above the budget stands alone; otherwise the round uses its budget exactly.
      if (viruses.size() == 1 && hp > budget) continue;
      // The tolerance grows with the budget, since summing large floats loses low digits.
      EXPECT_NEAR(hp, budget, budget * 1e-5f) << "round " << round;
    }

    const std::vector<BallVO>& records = level().DataList();
    const std::vector<int>& rounds = level().Rounds();
    EXPECT_EQ(std::accumulate(rounds.begin(), rounds.end(), 0), static_cast<int>(records.size()));
    int candidates = 0, marked = 0, needHits = 0;
    for (const BallVO& record : records) {
      EXPECT_EQ(record.Type, GameJson::Instance().VenomJson[record.BallID - 1].Type);
      // One list of coins for each smallest descendant, so a virus with divide count 4 carries 8.
      EXPECT_EQ(static_cast<int>(record.CoinDatas.size()), Leaves(record.DivideCount));
      EXPECT_EQ(record.Dir, 0);
      // Small viruses start lower, the biggest in the middle.
      const float y = record.InitPos.y;
      if (record.DivideCount <= 2 || record.DivideCount == 5) {
        EXPECT_TRUE(y == 10.0f || y == 9.3f) << y;
      } else {
        EXPECT_TRUE(y == 10.2f || y == 10.0f) << y;
      }
      if (record.DivideCount == 5) {
        EXPECT_EQ(record.InitPos.x, 0);
      }
      if (record.DivideCount >= 3) ++candidates;
      marked += record.HasItem;
      needHits += Leaves(record.DivideCount);
    }
    // Half the candidates, rounded up, but no more than the budget: 3 candidates give 2, and so do
    // 9. A single candidate gets nothing.
    EXPECT_EQ(marked, candidates >= 2 ? std::min(2, (candidates + 1) / 2) : 0);
    EXPECT_EQ(GameGlobalData::NeedHitCount, needHits);
    EXPECT_EQ(GameGlobalData::BallRedValue, handle.Dps() * 2.7f);

    if (combineRow.BossID != 0) {
      const BallVO& boss = records.back();
      EXPECT_EQ(boss.BallID, combineRow.BossID);
      const float bossHits = std::ceil(static_cast<float>(combineRow.BossHPMul) * 0.27f * handle.Dps());
      // The hit count passes through its unit text, which can drop digits, so the expected value
      // makes the same round trip before the exact comparison.
      EXPECT_EQ(boss.HitCount, GameUtils::UnitToFloat(GameUtils::FloatToUnit(bossHits)));
      const std::vector<int> generated = handle.GetRounds();
      // The sum starts at 1 for the boss, which is the last record and is not part of the
      // generated rounds.
      EXPECT_EQ(static_cast<int>(records.size()), std::accumulate(generated.begin(), generated.end(), 1));
    }
  }
  // One coin table Init for each of the five rows.
  EXPECT_EQ(coinData->inits, 5);
}

TEST_F(LevelGenerationTest, SureDropsMarkAtMostHalfTheBigViruses) {
  struct Case {
    int candidates, budget, marked;
  };
  // With 5 candidates half is 3 and the budget of 5 doesn't matter; with 6 half is 3 but the
  // budget stops it at 2.
  for (const Case& c : {Case{1, 5, 0}, Case{2, 5, 1}, Case{5, 5, 3}, Case{6, 2, 2}, Case{4, 0, 0}}) {
    SCOPED_TRACE(c.candidates);
    drops->count = c.budget;
    std::vector<int> candidates(static_cast<size_t>(c.candidates));
    // Candidates are indexes into the record list, so the 8 records passed below must cover the
    // highest one.
    std::iota(candidates.begin(), candidates.end(), 0);
    const std::vector<BallVO> list = level().GenerateItem(candidates, std::vector<BallVO>(8));
    int marked = 0;
    for (const BallVO& record : list) marked += record.HasItem;
    EXPECT_EQ(marked, c.marked);
    // The candidate list is taken by reference and used up, even when nothing gets marked.
    EXPECT_TRUE(candidates.empty());
  }
}

TEST_F(LevelGenerationTest, DamagePerSecondCountsShotsPastFiftyAtHalfAndNonePastAHundred) {
  struct Case {
    int count;
    float dps;
  };
  // Power is 2. For 80 shots: 50 + 30 / 2 = 65, times 2 is 130. For 120 the count stops at 100: 50
  // + 50 / 2 = 75, which gives 150.
  for (const Case& c : {Case{30, 60}, Case{50, 100}, Case{80, 130}, Case{100, 150}, Case{120, 150}}) {
    FireSpeedStruct speed;
    speed.Count = c.count;
    FirePowerStruct power;
    power.Power = "2";
    LevelDataHandle handle({speed}, {power}, {}, world.random());
    handle.Init(0, 0);
    EXPECT_EQ(handle.Dps(), c.dps) << c.count;
    EXPECT_EQ(handle.RedAve(), c.dps * 2.7f);
  }
}

TEST_F(LevelGenerationTest, WeightsAreCumulativePercentagesAndARollPicksTheFirstAtOrAboveIt) {
  BarrierCombineStruct combine;
  combine.VenomIDs = {1, 2, 3};
  // The weights sum to 10, so they are 50, 30 and 20 percent, with running sums 50, 80 and 100. A
  // roll equal to a sum still belongs to that entry: 50 picks index 0, 51 picks index 1.
  combine.VenomWeights = {5, 3, 2};
  LevelDataHandle handle({}, {}, combine, world.random());
  handle.Init(0, 0);
  EXPECT_EQ(handle.VenomWeights(), (std::vector<float>{50, 80, 100}));
  for (auto [roll, index] : {std::pair{0, 0}, {50, 0}, {51, 1}, {80, 1}, {81, 2}, {99, 2}}) {
    EXPECT_EQ(handle.GetVenomWeightIndex(roll), index) << roll;
  }
}

TEST_F(LevelGenerationTest, AFirstVirusAboveTheBudgetStillMakesItsRound) {
  FireSpeedStruct speed;
  speed.Count = 50;
  FirePowerStruct power;
  power.Power = "10";
  BarrierCombineStruct combine;
  combine.TotalHp = "10";
  combine.VenomIDs = {4};
  combine.VenomWeights = {1};
  LevelDataHandle handle({speed}, {power}, combine, world.random());
  handle.Init(0, 0);
  handle.SetRounds();
  // dps 500: the first round's least hit count is ceil(1350 x 0.01) = 14, a 4-split virus 56 hp.
  ASSERT_EQ(handle.RoundList()[0].size(), 1u);
  EXPECT_EQ(handle.RoundList()[0][0].hitCount, 14);
  EXPECT_EQ(handle.RoundList()[0][0].hp, 56);
  // The budget stays ceil(10 x 0.2) = 2 although the only virus has 56 hit points. A round is
  // never left empty because its first virus is too big.
  EXPECT_EQ(handle.RoundHps()[0], 2);
}

TEST_F(LevelGenerationTest, HitPointsCountEverySplitLevel) {
  EXPECT_EQ(LevelDataHandle::GetSingleHp(4, 2.5f), 10);  // ceil(4 x 2.5)
  EXPECT_EQ(LevelDataHandle::GetSingleHp(28, 4), 19);    // 4 + 6 + 9: splasher splits grow
  // Rounded up over three split levels: 10 / 3 = 3.33 becomes 4.
  EXPECT_EQ(LevelDataHandle::SingleHpToHitCount(3, 10), 4);
  EXPECT_EQ(LevelDataHandle::SingleHpToHitCount(5, 10), 10);  // no split levels: no division
}

TEST_F(LevelGenerationTest, CoinsAreSharedOverTheSmallestDescendantsInDenominations) {
  std::vector<CoinStruct> rows(3);
  rows[0].Cost = 1;
  rows[1].Cost = 10;
  rows[2].Cost = 100;
  // Counts follow the order of the rows, smallest cost first: 234 is 4 x 1, 3 x 10 and 2 x 100.
  EXPECT_EQ(LevelBase::GetCoinCost(rows, 234), (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(LevelBase::GetCoinCost(rows, 0), (std::vector<int>{0, 0, 0}));

  const auto single = LevelBase::GetCoinVO(5, 1);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(LeafTotal(single[0]), 5);
  EXPECT_EQ(single[0][0].Count, 5);

  std::vector<int> fewer;
  // Fewer coins than leaves: they go out one each from the front, and the last leaf gets a list
  // worth 0.
  for (const auto& leaf : LevelBase::GetCoinVO(3, 3)) fewer.push_back(LeafTotal(leaf));
  EXPECT_EQ(fewer, (std::vector<int>{1, 1, 1, 0}));

  // Divide count 4 gives 8 leaves. 8 is the least that serves them all, 9 leaves a remainder of
  // one, and the larger sums must not lose any coins to rounding.
  for (int coins : {8, 9, 57, 1234}) {
    const auto leaves = LevelBase::GetCoinVO(coins, 4);
    ASSERT_EQ(leaves.size(), 8u);
    int total = 0;
    for (const auto& leaf : leaves) {
      EXPECT_GE(LeafTotal(leaf), 1);
      total += LeafTotal(leaf);
    }
    EXPECT_EQ(total, coins);
  }
}

TEST_F(LevelGenerationTest, BadRowsLogAndLeaveAnEmptyLevel) {
  engine::log::Capture log;
  LevelStruct row;
  row.InitPos = {1};
  row.CombineIDs = {5000};
  balls().Init(0, row);
  EXPECT_TRUE(log.Contains("combineJson is null:5000"));
  EXPECT_TRUE(level().DataList().empty());

  // With no combine id at all the lookup reports id 0 instead of reading past the empty list.
  row.CombineIDs = {};
  balls().Init(0, row);
  EXPECT_TRUE(log.Contains("combineJson is null:0"));

  // An empty level can still be started: four seconds of frames release nothing, and the progress
  // fraction is 0 although there are no viruses to divide by.
  balls().Start();
  world.StepFrames(240);
  EXPECT_EQ(OnField(), 0);
  EXPECT_EQ(balls().GetProgress(), 0);
  EXPECT_EQ(balls().GetCurProgress(), 0);

  BarrierCombineStruct combine;
  combine.BallID = {1, 1};
  // Three hit counts for two ids: the columns must have equal lengths, because they are read side
  // by side.
  combine.HitCont = {"1", "1", "1"};
  combine.Dir = {0, 0};
  EXPECT_TRUE(level().CreateBattleData(combine, row).empty());
  EXPECT_TRUE(log.Contains("combine length is error :"));

  // The first id is valid, yet the result is empty: one unknown id discards the whole list, not
  // just its own record.
  combine.BallID = {1, 999};
  combine.HitCont = {"1", "1"};
  EXPECT_TRUE(level().CreateBattleData(combine, row).empty());
  EXPECT_TRUE(log.Contains("BarrierConfigStruct data is null:999"));
}

TEST_F(LevelGenerationTest, TheFacadeAnswersHarmlesslyBeforeAnyLevel) {
  engine::log::Capture log;
  EXPECT_EQ(balls().GetProgress(), 0);
  EXPECT_EQ(balls().GetBarrierTran(), nullptr);
  // Without a level there is nothing to make a virus from, so callers get null here and must check
  // for it.
  EXPECT_EQ(balls().CreateOne({0, 0, 0}, 1, 3, 0), nullptr);
  balls().Clean();
  balls().Pause();
  balls().Continue();
  balls().Stop();
  balls().Destroy();
  balls().Invading();
  world.StepFrames(120);
  // Nothing was made, counted or released, and nothing went wrong.
  EXPECT_TRUE(UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE)->gameObject().children().empty());
  EXPECT_TRUE(balls().GetBarrierTrans().empty());
  EXPECT_EQ(GameGlobalData::NeedHitCount, 0);
  EXPECT_EQ(GameGlobalData::ShowValue, 0);
  EXPECT_EQ(balls().GetProgress(), 0);
  EXPECT_EQ(balls().GetCurProgress(), 0);
  EXPECT_EQ(log.Count(""), 0);  // nothing logged
}

TEST_F(LevelGenerationTest, ARewardLevelFirstInTheRunStillGetsItsViruses) {
  // Type 1 is a reward level. Ten hit points give rounds of 2, 3 and 5 one-hit viruses, so 10
  // records, with no ordinary level built before it.
  LevelStruct reward = OneHitLevel("10", 1);
  balls().Init(0, reward);
  EXPECT_EQ(level().DataList().size(), 10u);
}

}  // namespace
}  // namespace drovelGame::testing
