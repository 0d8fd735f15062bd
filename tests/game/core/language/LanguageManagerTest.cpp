/*
 * Checks how the system language picks a reader, how a reader finds a text by its row, and how
 * Init fills the static texts of LanguageConfig through the current reader. Most cases use a
 * made-up table in which each text names its own column and row, so a mix-up can be read straight
 * from the failure. The table, the language and the texts are shared by the process: the fixture
 * sets the table before each case and puts all three back afterwards.
 */
#include "game/core/language/LanguageManager.h"

#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace drovelGame {
namespace {

// Each column's text names the column and the row: "Korean 5".
LanguageStruct LabelledRow(int row) {
  const std::string n = " " + std::to_string(row);
  LanguageStruct record;
  record.ID = row;
  record.En = "En" + n;
  record.Cn = "Cn" + n;
  record.Portuguese = "Portuguese" + n;
  record.Spanish = "Spanish" + n;
  record.Korean = "Korean" + n;
  record.Traditional = "Traditional" + n;
  record.RU = "RU" + n;
  record.DE = "DE" + n;
  return record;
}

// Numbering starts at one, as it does for GetTxt: the record at index 0 says "En 1".
std::vector<LanguageStruct> LabelledTable(int rows) {
  std::vector<LanguageStruct> table;
  for (int row = 1; row <= rows; ++row) table.push_back(LabelledRow(row));
  return table;
}

// Builds an expected list: column "Korean" with rows 7 and 8 gives "Korean 7" and "Korean 8".
std::vector<std::string> Labels(const std::string& column, const std::vector<int>& rows) {
  std::vector<std::string> labels;
  for (int row : rows) labels.push_back(column + " " + std::to_string(row));
  return labels;
}

class LanguageManagerTest : public ::testing::Test {
 protected:
  // The highest row that the texts below read is 167, so with 200 rows no text comes out empty for
  // want of a record.
  void SetUp() override { UseTable(LabelledTable(200)); }
  void TearDown() override {
    GameJson::Instance().Reset();
    // Init leaves texts without a row alone, and filled texts outlive the case, so the defaults
    // must be restored for the cases that expect them.
    LanguageConfig::ResetToDefaults();
    manager.SetSystemLanguage(SystemLanguage::English);
  }

  static void UseTable(std::vector<LanguageStruct> rows) { GameJson::Instance().LanguageJson.Assign(std::move(rows)); }

  LanguageManager& manager = LanguageManager::Instance();
};

// type_index lets the expected reader class be stored and compared as a value. test is a pointer
// to a member function and is null when none of the language tests may hold.
struct SystemLanguageCase {
  SystemLanguage language;
  std::type_index reader;
  std::string column;
  // The language test that holds for it, if any.
  bool (LanguageManager::*test)() const;
};

TEST_F(LanguageManagerTest, TheSystemLanguageChoosesTheReaderAndTheLanguageTests) {
  // German and Russian are expected to get the English reader here, although LanguageDe and
  // LanguageRu exist.
  const SystemLanguageCase cases[] = {
      {SystemLanguage::English, typeid(LanguageEn), "En", nullptr},
      {SystemLanguage::Unknown, typeid(LanguageEn), "En", nullptr},
      {SystemLanguage::German, typeid(LanguageEn), "En", nullptr},
      {SystemLanguage::Russian, typeid(LanguageEn), "En", nullptr},
      {SystemLanguage::Chinese, typeid(LanguageCn), "Cn", &LanguageManager::IsCn},
      {SystemLanguage::ChineseSimplified, typeid(LanguageCn), "Cn", &LanguageManager::IsCn},
      {SystemLanguage::ChineseTraditional, typeid(LanguageTraditional), "Traditional", &LanguageManager::IsTraditional},
      {SystemLanguage::Korean, typeid(LanguageKorean), "Korean", &LanguageManager::IsKorean},
      {SystemLanguage::Spanish, typeid(LanguageSpanish), "Spanish", &LanguageManager::IsSpanish},
      {SystemLanguage::Portuguese, typeid(LanguagePortuguese), "Portuguese", &LanguageManager::IsPortuguese},
  };
  using Test = bool (LanguageManager::*)() const;
  const Test tests[] = {&LanguageManager::IsCn,      &LanguageManager::IsKorean,      &LanguageManager::IsPortuguese,
                        &LanguageManager::IsSpanish, &LanguageManager::IsTraditional, &LanguageManager::IsRu,
                        &LanguageManager::IsDe};
  for (const SystemLanguageCase& c : cases) {
    SCOPED_TRACE(c.column + " for system language " + std::to_string(static_cast<int>(c.language)));
    manager.SetSystemLanguage(c.language);
    const Language& reader = manager.GetLanguage();
    // typeid on a reference to a polymorphic object gives the class of the object behind it, so
    // this sees LanguageKorean, for example, and not the base class.
    EXPECT_EQ(std::type_index(typeid(reader)), c.reader);
    EXPECT_EQ(reader.GetTxt(3), c.column + " 3");
    // Checks the tests that must fail along with the one that must hold. For Korean only IsKorean
    // may answer true; for English the expected pointer is null and equals none of the seven, so
    // each must answer false.
    for (Test test : tests) EXPECT_EQ((manager.*test)(), test == c.test);
  }
}

// Builds the readers directly, without the manager. This is what covers the RU and DE columns,
// since no system language in the case above leads to them.
TEST_F(LanguageManagerTest, EachReaderReadsItsOwnColumn) {
  EXPECT_EQ(LanguageEn().GetTxt(2), "En 2");
  EXPECT_EQ(LanguageCn().GetTxt(2), "Cn 2");
  EXPECT_EQ(LanguageTraditional().GetTxt(2), "Traditional 2");
  EXPECT_EQ(LanguageKorean().GetTxt(2), "Korean 2");
  EXPECT_EQ(LanguageSpanish().GetTxt(2), "Spanish 2");
  EXPECT_EQ(LanguagePortuguese().GetTxt(2), "Portuguese 2");
  EXPECT_EQ(LanguageRu().GetTxt(2), "RU 2");
  EXPECT_EQ(LanguageDe().GetTxt(2), "DE 2");
}

TEST_F(LanguageManagerTest, RowsCountRecordsFromOneAndOutsideTheTableGiveTheEmptyText) {
  std::vector<LanguageStruct> rows = LabelledTable(3);
  rows[0].ID = 99;  // the position counts, not the ID
  UseTable(rows);
  const LanguageEn reader;
  EXPECT_EQ(reader.GetTxt(1), "En 1");
  EXPECT_EQ(reader.GetTxt(3), "En 3");
  // 4 is one past the last record, and 0 would become index -1. For INT_MIN the step to a
  // zero-based index, row - 1, would itself overflow an int.
  for (int row : {4, 0, -1, INT_MAX, INT_MIN}) EXPECT_EQ(reader.GetTxt(row), "") << row;

  // The reader made earlier is used again, so it has to look at the table on each call and not
  // keep rows from its construction.
  UseTable({});
  EXPECT_EQ(reader.GetTxt(1), "");
}

// Every text with a row, against the field table of the texts.
TEST_F(LanguageManagerTest, InitTakesEachTextFromItsRow) {
  // The language is set before Init, which reads through the reader in force at that moment. A
  // text that Init misses keeps its default and cannot match a "Korean" label.
  manager.SetSystemLanguage(SystemLanguage::Korean);
  manager.Init();
  using C = LanguageConfig;
  // Each pair holds a reference, so the loop below compares the LanguageConfig text itself. Rows
  // count from one: 44 for MAX is index 43 of the table.
  const std::pair<const std::string&, int> texts[] = {
      {C::MAX, 44},
      {C::DIALOG_OFFLINE, 74},
      {C::DIALOG_TASK, 75},
      {C::BATTLE_PROGRESS, 17},
      {C::UPGRED_LIMITED, 46},
      {C::MAIN_PROPERTY_1, 3},
      {C::MAIN_PROPERTY_2, 4},
      {C::COIN_PROPERTY_1, 5},
      {C::COIN_PROPERTY_2, 6},
      {C::FREE, 40},
      {C::ADS, 45},
      {C::UNLOCK, 76},
      {C::FaceBookShareTitle, 47},
      {C::FaceBookShareContext, 48},
      {C::MessageShareTitle, 49},
      {C::MessageShareContext, 50},
      {C::TUTORIAL_UPGARDEVIEW, 77},
      {C::TUTORIAL_UPGRADE_POWER, 78},
      {C::TASK_COMPLETE, 51},
      {C::CONVERSION_USE_DIAMOND, 42},
      {C::CONVERSION_GET_COIN, 79},
      {C::DIAMOND_NOT_ENOUGH, 81},
      {C::REVIVE, 82},
      {C::NO_THANKS, 21},
      {C::COLLECT, 2},
      {C::DIALY_TASK_TITLE, 31},
      {C::DIALY_TASK_TIME_TITLE, 83},
      {C::CONVERSION_TITLE, 41},
      {C::CONVERT, 43},
      {C::FINAL_WAVE, 20},
      {C::BOSS_TIP, 19},
      {C::RESULT_TITLE, 1},
      {C::RESULT_100_CLEAR, 18},
      {C::FULL, 91},
      {C::NOT_ENOUGH_DIAMONDS, 105},
      {C::NO_HIGHER_THAN_MAIN_WEAPON, 106},
      {C::Shop_Title, 52},
      {C::Shop_recommend, 53},
      {C::Shop_detail, 56},
      {C::Shop_diamondTitle, 58},
      {C::BATTLE_ITEM_LIMIT_ITEM_TITLE, 103},
      {C::BATTLE_ITEM_NO_ITEM_TITLE, 104},
      {C::LUCKYDRAW, 107},
      {C::LUCKYDRAW_CONFIRM, 108},
      {C::DAILYBENIFIT, 98},
      {C::CHAIM, 70},
      {C::HASCHAIM, 71},
      {C::Share, 102},
      {C::item_sale_title1, 84},
      {C::item_sale_title2, 85},
      {C::item_sale_title3, 86},
      {C::item_sale_title4, 87},
      {C::item_sale_title5, 88},
      {C::item_sale_use, 113},
      {C::item_sale_get, 112},
      {C::item_sale_owned, 114},
      {C::item_sale_purchase, 110},
      {C::item_sale_getmore, 109},
      {C::shareLink, 115},
      {C::unlock_content, 156},
      {C::unlock_success, 155},
      {C::level_unlock_weapon, 163},
      {C::level_click_tip, 164},
      {C::level_start_npc, 165},
      {C::clickAndContinues, 166},
      {C::story, 167},
  };
  for (const auto& [text, row] : texts) EXPECT_EQ(text, "Korean " + std::to_string(row));

  EXPECT_EQ(C::TIPS, Labels("Korean", {22, 23, 24, 25, 26, 27, 28, 29, 30}));
  EXPECT_EQ(C::TASK_TITLE, Labels("Korean", {32, 33, 34, 35, 36, 37, 38, 39}));
  // Two rows for each of five entries: the first takes rows 7 and 8, the last rows 15 and 16.
  const std::vector<std::vector<std::string>> weaponNames = {Labels("Korean", {7, 8}), Labels("Korean", {9, 10}),
                                                             Labels("Korean", {11, 12}), Labels("Korean", {13, 14}),
                                                             Labels("Korean", {15, 16})};
  EXPECT_EQ(C::WEAPON_PROPTERY_NAMES, weaponNames);
  // Twelve names come from rows 143 to 154, but the thirteenth is at row 162, because rows 155 and
  // 156 belong to the unlock texts. Taking thirteen rows in sequence would be wrong.
  EXPECT_EQ(C::constellation_names,
            Labels("Korean", {143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 162}));
  EXPECT_EQ(C::constellation_names.back(), "Korean 162");
}

TEST_F(LanguageManagerTest, TextsWithoutARowKeepTheirEnglishDefaults) {
  // With a language other than English, a text wrongly taken from the table would show a
  // "Traditional" label in place of its default.
  manager.SetSystemLanguage(SystemLanguage::ChineseTraditional);
  manager.Init();
  EXPECT_EQ(LanguageConfig::ShareTips, "Share Fail");
  EXPECT_EQ(LanguageConfig::npcName, "Anna");
  EXPECT_EQ(LanguageConfig::dialog_content, "是否进入关卡名字，消灭外星生物?");
  EXPECT_EQ(LanguageConfig::BUFF_PROPS, (std::vector<std::string>{"Fire power up", "Fire rate up", "Weaken virus",
                                                                  "Protective shield", "Ultrasonic wave"}));
}

TEST_F(LanguageManagerTest, WithAShortTableTextsOfLaterRowsBecomeEmpty) {
  // A table of 100 rows ends between the texts checked here: FULL at row 91 is still inside,
  // NOT_ENOUGH_DIAMONDS at row 105 is not.
  UseTable(LabelledTable(100));
  manager.Init();
  EXPECT_EQ(LanguageConfig::FULL, "En 91");
  EXPECT_EQ(LanguageConfig::TIPS.front(), "En 22");
  for (const std::string* text :
       {&LanguageConfig::NOT_ENOUGH_DIAMONDS, &LanguageConfig::LUCKYDRAW, &LanguageConfig::shareLink,
        &LanguageConfig::unlock_content, &LanguageConfig::level_start_npc, &LanguageConfig::clickAndContinues}) {
    EXPECT_EQ(*text, "");
  }
  // The list keeps its thirteen entries even though all of them are empty, so a position that is
  // valid with the full table is valid here too.
  EXPECT_EQ(LanguageConfig::constellation_names, std::vector<std::string>(13));
  EXPECT_EQ(LanguageConfig::ShareTips, "Share Fail");  // no row: still the default
}

TEST_F(LanguageManagerTest, ResetToDefaultsPutsTheEnglishTextsBack) {
  manager.Init();
  // Shows that Init really changed the text. Without this, the checks after the reset could pass
  // on defaults that had never been replaced.
  ASSERT_EQ(LanguageConfig::COLLECT, "En 2");
  LanguageConfig::ResetToDefaults();
  EXPECT_EQ(LanguageConfig::COLLECT, "Collect");
  EXPECT_EQ(LanguageConfig::MAX, "Max");
  EXPECT_EQ(LanguageConfig::TASK_TITLE.front(), "Login game");
  EXPECT_EQ(LanguageConfig::constellation_names.back(), "河外星系");
  EXPECT_EQ(LanguageConfig::story, "");
}

// The shipped table: every language that a system language chooses has its own texts.
TEST_F(LanguageManagerTest, TheShippedTableSpeaksEveryChosenLanguage) {
  std::vector<LanguageStruct> rows;
  // Reads the real file into a local list, which then takes the place of the labelled table from
  // SetUp.
  ASSERT_TRUE(GameJson::GetJson(GameJson::JSON_Language, rows));
  UseTable(std::move(rows));
  const std::pair<SystemLanguage, const char*> languages[] = {
      {SystemLanguage::English, "Collect"},         {SystemLanguage::ChineseSimplified, "领取"},
      {SystemLanguage::ChineseTraditional, "領取"}, {SystemLanguage::Korean, "받기"},
      {SystemLanguage::Spanish, "Recoger"},         {SystemLanguage::Portuguese, "Coletar"},
  };
  for (const auto& [language, collect] : languages) {
    SCOPED_TRACE(collect);
    manager.SetSystemLanguage(language);
    // The static texts hold one language at a time, so they are filled again after each switch.
    manager.Init();
    EXPECT_EQ(LanguageConfig::COLLECT, collect);
    // These two read rows 167 and 162, near the end of what the texts use, so a language whose
    // later rows were left blank fails here even if its "Collect" text is right.
    EXPECT_NE(LanguageConfig::story, "");
    EXPECT_NE(LanguageConfig::constellation_names.back(), "");
  }
}

}  // namespace
}  // namespace drovelGame
