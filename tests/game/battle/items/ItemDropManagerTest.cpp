/*
 * Checks how many items a level drops and how its item kinds are weighted, from the level's row
 * and the number of failures. Tests change the static FailCount and CurLevel and ask the manager
 * again, and each answer follows the values of that moment.
 */
#include "game/battle/CoinManager.h"
#include "game/battle/ItemDropManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Singleton.h"
#include "game/core/config/GameJson.h"

#include <gtest/gtest.h>

#include <vector>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

// Two Level rows; the drop rules read the one at CurLevel.
class ItemDropManagerTest : public ::testing::Test {
 protected:
  // Singletons, tables and game data are shared by the whole process, so they are reset before a
  // test as well as after it.
  ItemDropManagerTest() {
    Singletons::ResetAll();
    GameJson::Instance().Reset();
    GD::ResetToDefaults();
    LevelStruct even;
    // Only the first number serves as the base count, so the 9 must never show up.
    even.ItemsDropNum = {3, 9};
    even.ItemsDropWeight = std::vector<int>(8, 10);
    LevelStruct none;
    none.ItemsDropNum = {0};
    none.ItemsDropWeight = {0, 5, 0, 0, 7, 0, 0, 0};
    GameJson::Instance().LevelJson.Assign({even, none});
  }
  ~ItemDropManagerTest() override {
    Singletons::ResetAll();
    GameJson::Instance().Reset();
    GD::ResetToDefaults();
  }

  static ItemDropManager& drops() { return ItemDropManager::Instance(); }
};

TEST_F(ItemDropManagerTest, EachFailureBeyondTheSecondAddsADropUpToFive) {
  struct Case {
    int failCount;
    int count;
  };
  // The base is 3: seven failures add 7 - 2 = 5 and give 8, and twelve still add 5.
  for (const Case c : {Case{0, 3}, Case{2, 3}, Case{3, 4}, Case{4, 5}, Case{7, 8}, Case{12, 8}}) {
    GD::FailCount = c.failCount;
    EXPECT_EQ(drops().DropItemCount(), c.count) << "FailCount " << c.failCount;
  }
}

TEST_F(ItemDropManagerTest, AfterTwoFailuresOnlyHelpfulKindsWeighAndTheTableKeepsItsWeights) {
  GD::FailCount = 1;
  EXPECT_EQ(drops().DropItemWeight(), std::vector<int>(8, 10));

  GD::FailCount = 2;
  EXPECT_EQ(drops().DropItemWeight(), (std::vector<int>{10, 10, 10, 10, 0, 0, 0, 10}));
  // The zeros for kinds 4 to 6 must go into a copy; written to the table, they would outlast the
  // failures.
  EXPECT_EQ(GameJson::Instance().LevelJson[0].ItemsDropWeight, std::vector<int>(8, 10));

  // Played again later, after the level was passed: the harmful kinds drop again.
  GD::FailCount = 0;
  EXPECT_EQ(drops().DropItemWeight(), std::vector<int>(8, 10));
}

TEST_F(ItemDropManagerTest, TheCurrentLevelsRowIsRead) {
  GD::CurLevel = 1;
  GD::FailCount = 5;
  // Base 0 plus 5 - 2 gives 3. The weight 7 at index 4 is dropped and the 5 at index 1 stays.
  EXPECT_EQ(drops().DropItemCount(), 3);
  EXPECT_EQ(drops().DropItemWeight(), (std::vector<int>{0, 5, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ItemDropManagerTest, ARowWithoutEntriesHasNoBaseCountAndNoWeights) {
  GameJson::Instance().LevelJson.Assign({LevelStruct{}});
  // Three failures add one drop to a missing base, and clearing kinds must cope with an empty
  // list.
  GD::FailCount = 3;
  EXPECT_EQ(drops().DropItemCount(), 1);
  EXPECT_TRUE(drops().DropItemWeight().empty());
}

}  // namespace
}  // namespace drovelGame::testing
