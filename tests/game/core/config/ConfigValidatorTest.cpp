/*
 * Checks the config rules from both sides: the committed tables must give no problem, and each
 * listed case spoils one spot in a copy and expects a problem that names the right table, row and
 * field. The tables are loaded through the shared GameJson instance, copied to the heap and then
 * cleared from the instance, so the cases start from the same data and other suites find none of
 * it. A new rule needs only a new entry in the parameter list.
 */
#include "game/core/config/ConfigValidator.h"

#include "game/core/config/GameJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace drovelGame {
namespace {

// Starts a new line for each problem, so a failed expectation lists everything the validator
// found.
std::string Describe(const std::vector<ConfigProblem>& problems) {
  std::string text;
  for (const ConfigProblem& problem : problems) text += "\n  " + problem.Text();
  return text;
}

// The committed tables, loaded once for the whole suite; each case alters a copy.
class ConfigValidatorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The instance belongs to the whole process. Rows left by another suite are dropped before
    // loading, and the loaded ones are dropped again once the copy is taken.
    GameJson::Instance().Reset();
    const ConfigLoadResult result = GameJson::Instance().Load();
    ASSERT_TRUE(result) << result.error;
    loaded_ = new GameJson(GameJson::Instance());
    GameJson::Instance().Reset();
  }
  static void TearDownTestSuite() {
    delete loaded_;
    loaded_ = nullptr;
  }

  static GameJson* loaded_;
};
GameJson* ConfigValidatorTest::loaded_ = nullptr;

// The broken cases build on this one: they prove something only while the untouched tables give no
// problem, since otherwise the expected problem could have been there before the change.
TEST_F(ConfigValidatorTest, TheCommittedTablesKeepEveryRule) {
  const std::vector<ConfigProblem> problems = ConfigValidator::Check(*loaded_);
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

// The change to make and the place where the validator must report it. Row -1 with an empty field
// stands for a problem of the table as a whole, such as too few rows.
struct BrokenRuleCase {
  const char* name;
  std::function<void(GameJson&)> breakIt;
  const char* table;
  int row;
  const char* field;
};

// GoogleTest finds this function by argument-dependent lookup and prints the name. Without it, a
// failing parameter would be shown as raw bytes.
void PrintTo(const BrokenRuleCase& c, std::ostream* out) { *out << c.name; }

// GoogleTest runs the inherited static set-up and tear-down for this suite as well, so loaded_ is
// filled and freed once for each of the two suites.
class BrokenRuleTest : public ConfigValidatorTest, public ::testing::WithParamInterface<BrokenRuleCase> {};

TEST_P(BrokenRuleTest, NamesTheTableRowAndField) {
  const BrokenRuleCase& c = GetParam();
  // Changing a copy keeps the damage away from loaded_, from which the next case starts.
  GameJson tables = *loaded_;
  c.breakIt(tables);

  const std::vector<ConfigProblem> problems = ConfigValidator::Check(tables);
  // One matching problem is enough, because a single change may break several rules. The exact
  // number of problems is checked in AProblemReadsAsTableRowFieldAndRule.
  const bool named = std::any_of(problems.begin(), problems.end(), [&](const ConfigProblem& p) {
    return p.table == c.table && p.row == c.row && p.field == c.field;
  });
  EXPECT_TRUE(named) << "expected " << c.table << " row " << c.row << ", " << c.field << "; got" << Describe(problems);
}

// Takes a copy of the rows, changes its length and assigns it back whole. A smaller count drops
// rows from the end: with 7, rows 0 to 6 stay. A larger one would add default records.
template <typename T>
void Resize(ConfigTable<T>& table, int rows) {
  std::vector<T> copy = table.Rows();
  copy.resize(static_cast<std::size_t>(rows));
  table.Assign(std::move(copy));
}

// Row numbers here are zero-based positions, while ids count from one: VenomJson[1] holds id 2,
// and combine id 1000 is one past a table of 999 rows. The name of each case becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenRuleTest,
    ::testing::Values(
        // Split chains: one split count lower down to 1, the load a virus adds drains again.
        BrokenRuleCase{"DivideCountAboveFive", [](GameJson& t) { t.VenomJson[4].DivideCount = 6; }, "Venom", 4,
                       "DivideCount"},
        BrokenRuleCase{"DivideCountZero", [](GameJson& t) { t.VenomJson[9].DivideCount = 0; }, "Venom", 9,
                       "DivideCount"},
        BrokenRuleCase{"DivideIdNotOneLower", [](GameJson& t) { t.VenomJson[2].DivideID = 1; }, "Venom", 2, "DivideID"},
        BrokenRuleCase{"DivideIdOutsideTable", [](GameJson& t) { t.VenomJson[3].DivideID = 99; }, "Venom", 3,
                       "DivideID"},
        BrokenRuleCase{"ShowValueNotItsSmallestViruses", [](GameJson& t) { t.VenomJson[3].ShowValue = 4; }, "Venom", 3,
                       "ShowValue"},
        BrokenRuleCase{"SpawnerChildNotASpawner", [](GameJson& t) { t.VenomJson[15].Type = 0; }, "Venom", 15, "Type"},
        // Level generation ends only when every picked id has split levels.
        BrokenRuleCase{"VenomIdWithoutSplitLevels",
                       [](GameJson& t) {
                         // The id gets a weight of its own, so the two lists grow together and the
                         // case does not turn into the length mismatch that WeightMissing covers.
                         t.BarrierCombineJson[10].VenomIDs.push_back(5);
                         t.BarrierCombineJson[10].VenomWeights.push_back(10);
                       },
                       "BarrierCombine", 10, "VenomIDs"},
        BrokenRuleCase{"VenomIdOutsideTable", [](GameJson& t) { t.BarrierCombineJson[3].VenomIDs[0] = 61; },
                       "BarrierCombine", 3, "VenomIDs"},
        BrokenRuleCase{"VenomIdSplitLevelsDisagree",
                       [](GameJson& t) {
                         // The change is made in Venom, but the problem is expected in
                         // BarrierCombine row 0, where the id is used. ShowValue follows
                         // DivideCount down to 1, since a virus that does not split further counts
                         // as one smallest virus.
                         t.VenomJson[1].DivideCount = 1;  // id 2 is counted as 2 split levels
                         t.VenomJson[1].ShowValue = 1;
                       },
                       "BarrierCombine", 0, "VenomIDs"},
        BrokenRuleCase{"NoVirusWeight",
                       [](GameJson& t) {
                         // The list keeps its length and only its values go to zero, which
                         // separates this case from WeightMissing.
                         for (int& weight : t.BarrierCombineJson[7].VenomWeights) weight = 0;
                       },
                       "BarrierCombine", 7, "VenomWeights"},
        BrokenRuleCase{"WeightMissing", [](GameJson& t) { t.BarrierCombineJson[8].VenomWeights.pop_back(); },
                       "BarrierCombine", 8, "VenomWeights"},
        BrokenRuleCase{"TotalHpNotAUnitString", [](GameJson& t) { t.BarrierCombineJson[2].TotalHp = "12Q"; },
                       "BarrierCombine", 2, "TotalHp"},
        BrokenRuleCase{"BossOutsideTable", [](GameJson& t) { t.BarrierCombineJson[4].BossID = 70; }, "BarrierCombine",
                       4, "BossID"},
        // Levels name combines and start offsets; drop arrays as long as their readers index.
        BrokenRuleCase{"NoCombineId", [](GameJson& t) { t.LevelJson[6].CombineIDs.clear(); }, "Level", 6, "CombineIDs"},
        BrokenRuleCase{"CombineIdPastTheTable", [](GameJson& t) { t.LevelJson[6].CombineIDs = {1000}; }, "Level", 6,
                       "CombineIDs"},
        BrokenRuleCase{"CombineIdZero", [](GameJson& t) { t.LevelJson[1].CombineIDs = {0}; }, "Level", 1, "CombineIDs"},
        BrokenRuleCase{"NoStartOffset", [](GameJson& t) { t.LevelJson[11].InitPos.clear(); }, "Level", 11, "InitPos"},
        BrokenRuleCase{"DropChanceShort", [](GameJson& t) { t.LevelJson[12].ItemsDropChance.pop_back(); }, "Level", 12,
                       "ItemsDropChance"},
        BrokenRuleCase{"NoDropCount", [](GameJson& t) { t.LevelJson[13].ItemsDropNum.clear(); }, "Level", 13,
                       "ItemsDropNum"},
        BrokenRuleCase{"DropWeightShort", [](GameJson& t) { t.LevelJson[14].ItemsDropWeight.pop_back(); }, "Level", 14,
                       "ItemsDropWeight"},
        // The lucky draw's cells follow the rows' Type order.
        BrokenRuleCase{"LuckyDrawOutOfOrder", [](GameJson& t) { std::swap(t.LuckyDrawJson[0], t.LuckyDrawJson[1]); },
                       "LuckyDraw", 0, "Type"},
        BrokenRuleCase{"LuckyDrawWeightZero", [](GameJson& t) { t.LuckyDrawJson[5].Rate = 0; }, "LuckyDraw", 5, "Rate"},
        BrokenRuleCase{"LuckyDrawCellMissing", [](GameJson& t) { Resize(t.LuckyDrawJson, 7); }, "LuckyDraw", -1, ""},
        // Upgrade rows the game divides by, reads as unit strings or indexes.
        BrokenRuleCase{"FirePowerWithoutRow20", [](GameJson& t) { Resize(t.FirePowerJson, 20); }, "FirePower", -1, ""},
        BrokenRuleCase{"FireSpeedCountZero", [](GameJson& t) { t.FireSpeedJson[0].Count = 0; }, "FireSpeed", 0,
                       "Count"},
        BrokenRuleCase{"CostNotAUnitString", [](GameJson& t) { t.FirePowerJson[3].Cost = "1.2.3K"; }, "FirePower", 3,
                       "Cost"},
        BrokenRuleCase{"WeaponPowerNotAUnitString", [](GameJson& t) { t.WeaponLevelJson[40].FirePower_3 = ""; },
                       "WeaponLevel", 40, "FirePower_3"},
        BrokenRuleCase{"StatCapPastWeaponLevelRows", [](GameJson& t) { t.WeaponJson[2].LevelMax[1] = 500; }, "Weapon",
                       2, "LevelMax"},
        BrokenRuleCase{"LevelMaxShort", [](GameJson& t) { t.WeaponJson[1].LevelMax = {30}; }, "Weapon", 1, "LevelMax"},
        BrokenRuleCase{"TooFewBoosters", [](GameJson& t) { Resize(t.BattleItemJson, 4); }, "BattleItem", -1, ""},
        // Texts are found by position.
        BrokenRuleCase{"NpcLineWithoutText", [](GameJson& t) { t.NpcLevelStruct[3].LanguageID = 0; }, "NpcLevel", 3,
                       "LanguageID"},
        BrokenRuleCase{"NpcLineOnTheWrongSide", [](GameJson& t) { t.NpcLevelStruct[2].LocationType = 1; }, "NpcLevel",
                       2, "LocationType"},
        BrokenRuleCase{"LanguageRowOutOfPlace", [](GameJson& t) { t.LanguageJson[9].ID = 11; }, "Language", 9, "ID"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigValidatorTest, AProblemReadsAsTableRowFieldAndRule) {
  GameJson tables = *loaded_;
  tables.VenomJson[3].ShowValue = 4;
  const std::vector<ConfigProblem> problems = ConfigValidator::Check(tables);
  // Here the count matters: this one change must give one problem and no side effects. The
  // assertion also ends the test before problems[0] is read from an empty list.
  ASSERT_EQ(problems.size(), 1u) << Describe(problems);
  // The full sentence is compared, so a new wording in the validator has to be repeated here, and
  // in GameJsonTest too if its first words change.
  EXPECT_EQ(problems[0].Text(),
            "Venom row 3, ShowValue: must be 8: the load a virus adds is taken off again by its 8 "
            "smallest viruses, one each");
}

}  // namespace
}  // namespace drovelGame
