/*
 * Loads the config tables through the shared GameJson instance and compares them with the JSON
 * files they come from, then checks what loading does with missing members, broken files and data
 * that breaks a rule. Cases that need other input point the resource root at a fixture folder or
 * at a changed copy of the assets, and a guard puts the root back. The fixtures reset the instance
 * so that rows do not pass from one case to the next.
 */
#include "game/core/config/GameJson.h"
#include "TestPaths.h"

#include "engine/core/Log.h"
#include "tests/game/core/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

namespace drovelGame {
namespace {

using testing::AssetFolder;
using testing::ResourceRootGuard;
using testing::TempFolder;
using testing::ToJson;

// A file that cannot be opened leaves the text empty, and parsing empty text throws, so a missing
// file fails the test instead of passing for an empty table.
nlohmann::json ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// Every field of every loaded row must equal the member of the same name in the file.
template <typename T>
void ExpectRowsMatchFile(const ConfigTable<T>& table) {
  SCOPED_TRACE(std::string(table.Name()));
  const nlohmann::json file = ReadFile(AssetFolder() / (std::string(table.Name()) + ".json"));
  // Ends the check before the loop, because a row that exists on one side only could not be looked
  // up on the other.
  ASSERT_EQ(table.size(), file.size());
  for (int row = 0; row < table.Count(); ++row) {
    // The record is turned back into JSON through its own Visit, so the comparison works both
    // ways: a member of the file that no field reads makes the objects differ, and so does a field
    // that the file lacks. Numbers are compared by value, so 1 equals 1.0.
    const nlohmann::json loaded = ToJson(table[row]);
    EXPECT_EQ(loaded, file[row]) << "row " << row;
    // Stops at the first difference. A table shifted by one row would otherwise print a failure
    // for nearly every record.
    if (loaded != file[row]) return;
  }
}

class GameJsonTest : public ::testing::Test {
 protected:
  void SetUp() override { GameJson::Instance().Reset(); }
  void TearDown() override { GameJson::Instance().Reset(); }
  // A reference to the shared instance, not a copy, so SetUp and TearDown clear the same tables
  // that the cases fill.
  GameJson& tables = GameJson::Instance();
};

TEST_F(GameJsonTest, LoadsEveryTableIntoItsRecords) {
  const ConfigLoadResult result = tables.Init();
  ASSERT_TRUE(result) << result.error;

  ExpectRowsMatchFile(tables.LevelJson);
  ExpectRowsMatchFile(tables.FireSpeedJson);
  ExpectRowsMatchFile(tables.FirePowerJson);
  ExpectRowsMatchFile(tables.CoinJson);
  ExpectRowsMatchFile(tables.VenomJson);
  ExpectRowsMatchFile(tables.WeaponJson);
  ExpectRowsMatchFile(tables.WeaponLevelJson);
  ExpectRowsMatchFile(tables.CommonJson);
  ExpectRowsMatchFile(tables.CoinLevelJson);
  ExpectRowsMatchFile(tables.BossLevelJson);
  ExpectRowsMatchFile(tables.BarrierCombineJson);
  ExpectRowsMatchFile(tables.LuckyDrawJson);
  ExpectRowsMatchFile(tables.BattleItemJson);
  ExpectRowsMatchFile(tables.LanguageJson);
  ExpectRowsMatchFile(tables.WeaponParamRateStruct);
  ExpectRowsMatchFile(tables.CoinCostRateStruct);
  ExpectRowsMatchFile(tables.NpcLevelStruct);
  EXPECT_TRUE(tables.TestWeaponJson.empty()) << "TestWeapon is loaded only in test mode";
}

TEST_F(GameJsonTest, TablesHoldWhatTheGameIndexes) {
  ASSERT_TRUE(tables.Init());
  EXPECT_EQ(tables.LevelJson.Count(), 999);  // actual levels 1 to 999
  EXPECT_EQ(tables.BarrierCombineJson.Count(), 999);
  // A lower bound is enough where only a certain row must exist: row 20 is the 21st record.
  // Language rows count from one, so there row 167 needs 167 records and not 168.
  EXPECT_GE(tables.FirePowerJson.Count(), 21);  // the daily tasks read row 20
  EXPECT_EQ(tables.WeaponJson.Count(), 5);
  EXPECT_EQ(tables.LuckyDrawJson.Count(), 8);
  EXPECT_EQ(tables.BattleItemJson.Count(), 5);
  EXPECT_GE(tables.LanguageJson.Count(), 167);  // the highest row a screen text reads
  // Positions are one lower than level numbers: LevelJson[4] is level 5 and LevelJson[14] is level
  // 15.
  EXPECT_EQ(tables.LevelJson[0].Type, static_cast<int>(LevelType::Common));
  EXPECT_EQ(tables.LevelJson[4].Type, static_cast<int>(LevelType::Boss));  // end of chapter 1
  EXPECT_EQ(tables.LevelJson[14].Type, static_cast<int>(LevelType::Reward));
  EXPECT_EQ(tables.LanguageJson[0].En, "You earned");
  // Position 43 is text row 44, the row from which LanguageConfig::MAX is filled.
  EXPECT_EQ(tables.LanguageJson[43].En, "Max");
}

TEST_F(GameJsonTest, InitTestLoadsTheTestWeaponTable) {
  ASSERT_TRUE(tables.InitTest());
  EXPECT_EQ(tables.TestWeaponJson.Count(), 999);
  EXPECT_EQ(tables.TestWeaponJson[0].Speed, 1);
}

TEST_F(GameJsonTest, MissingMembersTakeTheirDefaultsAndUnknownOnesAreSkipped) {
  ResourceRootGuard root(std::filesystem::path(TEST_FIXTURE_DIR) / "config" / "defaults");
  std::vector<VenomStruct> rows;
  ASSERT_TRUE(GameJson::GetJson(GameJson::JSON_VENOM, rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Type, 3);
  EXPECT_DOUBLE_EQ(rows[0].MoveSpeed, 2.2);
  // The expected value comes from a fresh VenomStruct, so a changed default needs no change in
  // this test.
  EXPECT_EQ(rows[0].DivideCount, VenomStruct{}.DivideCount);
  EXPECT_EQ(ToJson(rows[1]), ToJson(VenomStruct{}));
}

TEST_F(GameJsonTest, RowsOutsideATableAnswerRowZeroAndAreLogged) {
  ASSERT_TRUE(tables.Init());
  // Has to be created before the bad reads, or their messages would be missed.
  engine::log::Capture log;
  // Addresses are compared, so the answer must be row zero itself and not an equal record.
  EXPECT_EQ(&tables.LevelJson[5000], &tables.LevelJson[0]);
  EXPECT_EQ(&tables.LevelJson[-1], &tables.LevelJson[0]);
  EXPECT_TRUE(log.Contains("config row is out of range: Level 5000"));
  EXPECT_TRUE(log.Contains("config row is out of range: Level -1"));

  // An emptied table has no row zero to fall back on, so a read must give a default record and
  // still be logged.
  tables.Reset();
  EXPECT_EQ(ToJson(tables.VenomJson[3]), ToJson(VenomStruct{}));
  EXPECT_TRUE(log.Contains("config row is out of range: Venom 3"));
}

TEST_F(GameJsonTest, DebugBuildsRefuseTablesThatBreakARule) {
  TempFolder assets("broken_rule");
  std::filesystem::copy(AssetFolder(), assets.Path() / "GameJson");
  const std::filesystem::path venom = assets.Path() / "GameJson" / "Venom.json";
  nlohmann::json rows = ReadFile(venom);
  rows[3]["ShowValue"] = 4;
  // The unnamed stream is closed at the end of this statement, so the changed file is complete on
  // disk before Init reads it.
  std::ofstream(venom) << rows.dump();
  // Declared after the folder and therefore destroyed before it: the old root is back in place by
  // the time the folder is removed.
  ResourceRootGuard root(assets.Path());

  const ConfigLoadResult result = tables.Init();
#ifdef NDEBUG
  // The branch follows the setting this test is compiled with, so the test and the loader must
  // agree on NDEBUG.
  EXPECT_TRUE(result) << "release builds leave the rules to the tests: " << result.error;
#else
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("config data breaks 1 rule(s):\n  Venom row 3, ShowValue: must be 8"), std::string::npos)
      << result.error;
#endif
}

// breakIt gets the GameJson folder inside the temporary copy. table must follow the words "config
// table" at the start of the error, and message must appear somewhere in it.
struct BrokenTableCase {
  const char* name;
  const char* table;
  std::function<void(const std::filesystem::path& folder)> breakIt;
  const char* message;
};

void PrintTo(const BrokenTableCase& c, std::ostream* out) { *out << c.name; }

// The target folder already holds the intact table, and without overwrite_existing copy_file would
// throw on finding it.
void CopyFixture(const std::filesystem::path& folder, const char* table, const char* fixture) {
  std::filesystem::copy_file(std::filesystem::path(TEST_FIXTURE_DIR) / "config" / "broken" / fixture,
                             folder / (std::string(table) + ".json"),
                             std::filesystem::copy_options::overwrite_existing);
}

// Does not derive from GameJsonTest, so it clears the instance itself: here after the case, and in
// the test body before loading.
class BrokenTableTest : public ::testing::TestWithParam<BrokenTableCase> {
 protected:
  void TearDown() override { GameJson::Instance().Reset(); }
};

TEST_P(BrokenTableTest, StopsTheLoadingWithAMessageNamingTheTable) {
  const BrokenTableCase& c = GetParam();
  TempFolder assets("broken_tables");
  std::filesystem::copy(AssetFolder(), assets.Path() / "GameJson");
  c.breakIt(assets.Path() / "GameJson");
  ResourceRootGuard root(assets.Path());

  engine::log::Capture log;
  GameJson::Instance().Reset();
  const ConfigLoadResult result = GameJson::Instance().Init();

  EXPECT_FALSE(result);
  // Searching backwards from position 0 can match only at the very start, so this asks for a
  // prefix such as "config table Level: ".
  EXPECT_EQ(result.error.rfind(std::string("config table ") + c.table + ": ", 0), 0u) << result.error;
  EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
  EXPECT_TRUE(log.Contains(result.error));
}

// The Truncated case quotes the JSON library's own message, number included, so another version of
// the library may call for a new text here.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTableTest,
    ::testing::Values(
        BrokenTableCase{"Missing", "NpcLevel",
                        [](const auto& folder) { std::filesystem::remove(folder / "NpcLevel.json"); },
                        "the resource GameJson/NpcLevel is missing"},
        BrokenTableCase{"Truncated", "Level",
                        [](const auto& folder) { CopyFixture(folder, "Level", "Level_truncated.json"); },
                        "[json.exception.parse_error.101] parse error at line 3"},
        BrokenTableCase{"NotAnArray", "Venom",
                        [](const auto& folder) { CopyFixture(folder, "Venom", "Venom_not_array.json"); },
                        "expected an array of records"},
        BrokenTableCase{"RowNotAnObject", "Coin",
                        [](const auto& folder) { CopyFixture(folder, "Coin", "Coin_row_not_object.json"); },
                        "row 1: expected an object"},
        BrokenTableCase{"MemberOfWrongType", "Weapon",
                        [](const auto& folder) { CopyFixture(folder, "Weapon", "Weapon_wrong_type.json"); },
                        "row 1, member UnLockLevel: expected an integer"},
        BrokenTableCase{
            "ArrayOfWrongType", "BarrierCombine",
            [](const auto& folder) { CopyFixture(folder, "BarrierCombine", "BarrierCombine_bad_array.json"); },
            "row 0, member VenomIDs: expected an array of integers"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drovelGame
