/*
 * Drives the panels of TestView as a user would, by writing text into an input field and raising
 * that panel's enter button, then checks where the entry lands: the GameGlobalData statics, the
 * saved store, the config tables or a BG_CHANGE_TEST notification. A refused entry is seen through
 * the message text and through state that did not move. The panel fields show one-based numbers
 * while the statics and table rows count from 0, so most expected values differ by one from what
 * is typed. The last test leaves the view out and calls GameTest::Init directly.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/ConfigTables.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameTestState.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/Views.h"
#include "game/core/config/GameJson.h"
#include "game/screens/GameTest.h"
#include "game/screens/TestView.h"
#include "tests/game/screens/HudFixture.h"
#include "tests/game/NotificationRecorder.h"

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

class TestViewTest : public HudFixture<TestView> {
 protected:
  // The extra mediator stands in for a receiver of backdrop changes and appends each
  // notification's integer to backdrops. Its lambda holds this, so it must get no notification
  // once the fixture is gone.
  TestViewTest() : HudFixture(Views::TEST_VIEW, {Mediators::PROPERTY_HIDE_VIEW}) {
    ConfigTables::Instance().InitTest();
    ApplicationFacade::Instance().RegisterMediator(RecordNotifications(
        "BG_LOG", {Mediators::BG_CHANGE_TEST},
        [this](const engine::mvc::Notification& notification) { backdrops.push_back(notification.BodyInt(-1)); }));
  }
  TestView& Open() { return Show(); }
  // Changes only the field's text; the tests apply it with a later Confirm, so several fields can
  // be filled before one press.
  static void Type(const engine::Ref<engine::InputField>& field, const std::string& text) {
    field.Get()->SetText(text);
  }
  static std::string Shown(const engine::Ref<engine::InputField>& field) { return field.Get()->text(); }
  static void Confirm(TestWidgets::Panel& panel) { panel.btnEnter.Get()->onClick.Raise(); }
  std::string Message() { return view().TxtMessage.Get()->text(); }
  TestView& view() { return *views().GetView<TestView>(Views::TEST_VIEW); }

  std::vector<int> backdrops;
};

TEST_F(TestViewTest, ThePanelsShowTheGamesStateAndTheMenuOpensOverTheUpgradePanel) {
  // State goes in before Open because the fields are expected to be filled from it: zero-based
  // level 11 has to read "12" and fire speed level 4 has to read "5".
  GD::CurLevel = 11;
  GD::CurCoin = 420;
  GD::FireSpeedLevel = 4;
  // With -1 standing for no weapon, the same plus-one rule gives the "0" expected in the weapon
  // field.
  GD::WeaponID = -1;
  TestView& v = Open();
  EXPECT_EQ(Shown(v.TranLevel.fields[0]), "12");
  EXPECT_EQ(Shown(v.levelGold), "420");
  EXPECT_EQ(Shown(v.TranWeapon.fields[0]), "5");
  EXPECT_EQ(Shown(v.TranWeapon.fields[2]), "0") << "no weapon";
  EXPECT_EQ(Shown(v.TranWeapon.fields[3]), "0");
  EXPECT_EQ(Shown(v.TranVenomAngle.fields[0]), std::to_string(GD::BarrierBackAngleMin));
  EXPECT_EQ(Shown(v.itemProperty), "病毒减速");
  v.BtnEnter.Get()->onClick.Raise();
  EXPECT_TRUE(v.TranMain.Get()->activeSelf());
  EXPECT_EQ(Count(Mediators::PROPERTY_HIDE_VIEW), 1);
  v.menuButtons[2].Get()->onClick.Raise();
  EXPECT_FALSE(v.TranMain.Get()->activeSelf());
  EXPECT_TRUE(v.TranLevel.tran.Get()->activeSelf());
}

TEST_F(TestViewTest, TheLevelPanelSetsLevelCoinsAndTheLevelsTestUpgrades) {
  TestView& v = Open();
  Type(v.TranLevel.fields[0], "7");
  Type(v.levelGold, "12345");
  Confirm(v.TranLevel);
  EXPECT_EQ(Message(), "");
  // The fallback of -1 is no valid level, so a key that was not written fails here too; the typed
  // 7 is saved as 6.
  EXPECT_EQ(store.GetInt("CurLevel", -1), 6);
  EXPECT_EQ(GD::CurCoin, 12345);
  EXPECT_EQ(store.GetInt("WeaponID", -1), 0) << "a weapon is chosen when there was none";
  // Row 6 belongs to the level just confirmed. Its upgrade numbers are one-based as well, hence
  // the minus one in the checks below.
  const TestWeaponStruct& row = GameJson::Instance().TestWeaponJson[6];
  EXPECT_EQ(GD::FireSpeedLevel, row.Speed - 1);
  EXPECT_EQ(store.GetInt("FirePowerLevel", -1), row.Power - 1);
  // A row with WeaponLevel 0 would give -1, so the expected level is held at 0.
  EXPECT_EQ(GD::WeaponLevels[0], std::max(row.WeaponLevel - 1, 0));
  EXPECT_EQ(GD::CoinCountLevel, row.Coin - 1);
  EXPECT_TRUE(v.TranMain.Get()->activeSelf()) << "back to the menu";
}

TEST_F(TestViewTest, EntriesThatAreNotNumbersNegativeOrPastTheirTableAreRefusedWithAMessage) {
  // Limits come from the loaded tables, so the "past the table" entries stay exactly one beyond
  // the end when rows are added: with 50 rows the level typed is 51.
  const int levels = GameJson::Instance().LevelJson.Count();
  const int weapons = GameJson::Instance().WeaponJson.Count();
  struct Case {
    const char* what;
    std::function<void(TestView&)> enter;
    // Matched as a substring, so a case can leave out the part of the message that depends on
    // table size.
    const char* message;
    bool weaponPanel = false;
  };
  const Case cases[] = {
      {"level as text", [](TestView& v) { Type(v.TranLevel.fields[0], "ten"); },
       "level: \"ten\" is not a whole number"},
      {"level with a tail", [](TestView& v) { Type(v.TranLevel.fields[0], "7x"); }, "is not a whole number"},
      {"level 0", [](TestView& v) { Type(v.TranLevel.fields[0], "0"); }, "level: 0 is outside 1 to"},
      {"level past the table", [levels](TestView& v) { Type(v.TranLevel.fields[0], std::to_string(levels + 1)); },
       "is outside 1 to"},
      {"negative coins", [](TestView& v) { Type(v.levelGold, "-5"); }, "coins: -5 is below 0"},
      {"coins as text", [](TestView& v) { Type(v.levelGold, "lots"); }, "coins: \"lots\" is not a number"},
      {"a weapon past the table", [weapons](TestView& v) { Type(v.TranWeapon.fields[2], std::to_string(weapons + 1)); },
       "weapon:", true},
      {"a negative upgrade", [](TestView& v) { Type(v.TranWeapon.fields[0], "-1"); }, "fire speed: -1 is outside",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set again for every case, to values that differ from what the valid entries would apply
    // (level 9 would become 8, coins 100), so an entry that slips through is visible.
    GD::CurLevel = 3;
    GD::CurCoin = 50;
    GD::FireSpeedLevel = 2;
    TestView& v = Open();
    // Valid entries everywhere, then the one case's bad entry.
    Type(v.TranLevel.fields[0], "9");
    Type(v.levelGold, "100");
    // Runs after the valid entries and overwrites one of them. With coins of "-5" the level "9" is
    // still good, yet CurLevel must stay 3: one bad entry refuses the whole panel.
    c.enter(v);
    Confirm(c.weaponPanel ? v.TranWeapon : v.TranLevel);
    EXPECT_NE(Message().find(c.message), std::string::npos) << Message();
    EXPECT_EQ(GD::CurLevel, 3);
    EXPECT_EQ(GD::CurCoin, 50);
    EXPECT_EQ(GD::FireSpeedLevel, 2);
    // The presets above were assigned to the statics directly, so a key in the store could only
    // come from the panel having saved something.
    EXPECT_FALSE(store.HasKey("CurLevel"));
    EXPECT_FALSE(store.HasKey("FireSpeedLevel"));
    // Hidden again so that the next case opens the view anew.
    views().HideView(Views::TEST_VIEW);
  }
}

TEST_F(TestViewTest, TheBackdropPanelSendsOnlyBackdropsThatExist) {
  TestView& v = Open();
  // The comma makes both calls the loop body, so every entry is confirmed by itself. Only "3" gets
  // through, as zero-based 2; the empty, zero, negative, too large and non-numeric ones must add
  // nothing to backdrops.
  for (const char* entered : {"3", "", "0", "8", "-2", "two"}) Type(v.TranBG.fields[0], entered), Confirm(v.TranBG);
  EXPECT_EQ(backdrops, std::vector<int>{2});
  EXPECT_NE(Message().find("backdrop"), std::string::npos);
}

TEST_F(TestViewTest, TheDropPanelMakesTheCurrentLevelDropTheChosenPickup) {
  GD::CurLevel = 4;
  TestView& v = Open();
  Type(v.itemProperty, "火力");
  Confirm(v.TranItem);
  // A reference into the live table: the panel edits the row of CurLevel in place, and the checks
  // read that same row.
  const LevelStruct& row = GameJson::Instance().LevelJson[4];
  EXPECT_EQ(row.ItemsDropChance[0], 10);
  // The whole weight of 100 sits at index 2 and the other seven entries are 0, which leaves one
  // pickup to choose from.
  EXPECT_EQ(row.ItemsDropWeight, (std::vector<int>{0, 0, 100, 0, 0, 0, 0, 0}));
  Type(v.itemProperty, "nothing");
  Confirm(v.TranItem);
  EXPECT_NE(Message().find("pickup"), std::string::npos);
}

TEST_F(TestViewTest, TheCraftPanelSetsDiamondsAndRefusesNegativeOnes) {
  TestView& v = Open();
  Type(v.TranPlayer.fields[1], "77");
  Confirm(v.TranPlayer);
  EXPECT_EQ(GD::CurDiamond, 77);
  Type(v.TranPlayer.fields[1], "-1");
  Confirm(v.TranPlayer);
  EXPECT_EQ(GD::CurDiamond, 77);
  EXPECT_NE(Message().find("diamonds"), std::string::npos);
}

TEST_F(TestViewTest, TestPresetsMakeARichAdvancedPlayerInMemoryOnly) {
  // Read before Init, because the preset rewrites the weapon table so that all weapons share the
  // first one's unlock level.
  const int firstUnlock = GameJson::Instance().WeaponJson[0].UnLockLevel;
  GD::GameTest = GameTestState::RecordUnlimitCoin;
  GameTest::Init();
  EXPECT_EQ(GD::CurCoin, GameUtils::UnitToFloat("10Y"));
  EXPECT_EQ(GD::CurLevel, GameTest::kRecordLevel);
  EXPECT_EQ(GD::OpenWeaponCount, 5);
  EXPECT_EQ(GD::WeaponID, 0);
  for (const WeaponStruct& weapon : GameJson::Instance().WeaponJson) EXPECT_EQ(weapon.UnLockLevel, firstUnlock);
  EXPECT_EQ(GD::FireSpeedLevel, 0) << "the unlimited-coin record changes nothing more";

  // Must be a copy: Init changes the IDs in place, and a reference would compare the new values
  // with themselves.
  const std::vector<int> venomsBefore = GameJson::Instance().BarrierCombineJson[0].VenomIDs;
  GD::GameTest = GameTestState::Record;
  GameTest::Init();
  EXPECT_EQ(GD::CurLevel, GameTest::kTestLevel);
  EXPECT_EQ(GD::FireSpeedLevel, 120);
  EXPECT_EQ(GD::FirePowerLevel, 50);
  EXPECT_EQ(GD::WeaponLevels[0], 31);
  EXPECT_EQ(GD::WeaponLevels[1], 13);
  EXPECT_EQ(GD::WeaponLevels[2], 31);
  EXPECT_EQ(GD::WeaponLevels[3], 998);
  const std::vector<int>& venoms = GameJson::Instance().BarrierCombineJson[0].VenomIDs;
  ASSERT_EQ(venoms.size(), venomsBefore.size());
  // IDs whose remainder by 5 is 0, 1 or 2 move up by two and the others stay: 5 becomes 7 and 7
  // becomes 9, while 8 (remainder 3) remains 8.
  for (size_t i = 0; i < venoms.size(); ++i)
    EXPECT_EQ(venoms[i], venomsBefore[i] % 5 <= 2 ? venomsBefore[i] + 2 : venomsBefore[i]);
  EXPECT_EQ(GameJson::Instance().LevelJson[GameTest::kTestLevel].Type, 1);
  EXPECT_FALSE(store.HasKey("CurLevel"));
  EXPECT_FALSE(store.HasKey("CurCoin"));
  EXPECT_FALSE(store.HasKey("FireSpeedLevel"));
}

}  // namespace
}  // namespace drovelGame::testing
