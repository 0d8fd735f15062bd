/*
 * Tests saving the player's progress as one JSON text and restoring it. SetData gathers the values
 * of GameGlobalData into the manager's snapshot, SnapshotText hands it out, and RecoveryData takes
 * such a text back into the globals and PlayerPrefs and announces coin and diamond. The rule
 * behind most tests is all or nothing: a text that is empty, malformed, too large or has one bad
 * field must leave the stored progress as it was. Globals, tables and singletons are shared by the
 * whole process, so the fixture resets them around each test.
 */
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/ReloadDataManager.h"
#include "game/core/Singleton.h"
#include "game/core/config/GameJson.h"
#include "game/core/CoreServices.h"
#include "game/services/SdkCoreServices.h"
#include "game/services/SdkUtils.h"
#include "engine/platform/RecordingBridge.h"
#include "tests/engine/store/ChildProcess.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/core/StandIns.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

// Keys that a restore writes (two of the ten weapon keys stand for all).
const std::vector<std::string> kStoredKeys{"CurLevel",        "CurCoin",        "CurDiamond",       "FirePowerLevel",
                                           "FireSpeedLevel",  "CoinCountLevel", "CoinOffLineLevel", "WeaponID",
                                           "OpenWeaponCount", "WeaponLevel_0",  "WeaponLevel_9"};

// A store in memory, tables of known sizes (Level 10, FireSpeed 5, FirePower 6, WeaponLevel 8,
// CoinLevel 4 rows) and a listener for the currency notifications.
class Snapshot : public ::testing::Test {
 protected:
  Snapshot() {
    Singletons::ResetAll();
    GD::ResetToDefaults();
    PlayerPrefs::Use(&store);
    GameJson& tables = GameJson::Instance();
    // The rows are default-built because only their number matters here: it bounds the levels a
    // snapshot may carry, so ten Level rows admit lv 9 and refuse lv 10.
    tables.LevelJson.Assign(std::vector<LevelStruct>(10));
    tables.FireSpeedJson.Assign(std::vector<FireSpeedStruct>(5));
    tables.FirePowerJson.Assign(std::vector<FirePowerStruct>(6));
    tables.WeaponLevelJson.Assign(std::vector<WeaponLevelStruct>(8));
    tables.CoinLevelJson.Assign(std::vector<CoinLevelStruct>(4));
    ApplicationFacade::Instance().RegisterMediator(
        TraceNotifications(trace, std::vector<std::string>{Mediators::SET_COIN, Mediators::SET_DIAMOND}));
  }
  ~Snapshot() override {
    Singletons::ResetAll();
    GameJson::Instance().Reset();
    GD::ResetToDefaults();
    // The body of a destructor runs before the members go, so PlayerPrefs lets go of the store
    // while it still exists.
    PlayerPrefs::Use(nullptr);
  }

  static void SetProgress() {
    GD::CurLevel = 3;
    GD::CurCoin = 2500;
    GD::CurDiamond = 12;
    GD::FireSpeedLevel = 4;
    GD::FirePowerLevel = 2;
    GD::WeaponLevels = {1, 0, 2, 3, 0, 0, 5, 7, 0, 6};
    GD::CoinCountLevel = 3;
    GD::CoinOffLineLevel = 1;
    GD::WeaponID = 2;
    GD::OpenWeaponCount = 3;
  }
  // Builds a good snapshot text and sets the globals back to their defaults, so that a later
  // restore has something to change. The text outlasts the reset because SetData has already taken
  // the values into the manager.
  std::string ProgressText() {
    SetProgress();
    reload().SetData();
    GD::ResetToDefaults();
    return reload().SnapshotText();
  }
  bool StoreIsEmpty() const {
    for (const auto& key : kStoredKeys) {
      if (PlayerPrefs::HasKey(key)) return false;
    }
    return true;
  }

  // Asked for anew at each call, because a test may reset the singletons midway and a kept
  // reference would then belong to the old instance.
  ReloadDataManager& reload() { return ReloadDataManager::Instance(); }

  engine::KeyValueStore store{":memory:"};
  Trace trace;
};

TEST_F(Snapshot, SetDataWritesTheFieldsInOrder) {
  SetProgress();
  reload().SetData();
  // Text is compared, so the order of the members counts as well as their values. Coin 2500 goes
  // out as the unit string 2.5K, and the ten weapon levels become pairs: index 0 is weapon1_1 and
  // index 9 is weapon5_2.
  EXPECT_EQ(reload().SnapshotText(),
            R"({"lv":3,"coin":"2.5K","diamond":"12","mainSpeedLv":4,"mainFireLv":2,)"
            R"("weapon1_1":1,"weapon1_2":0,"weapon2_1":2,"weapon2_2":3,"weapon3_1":0,"weapon3_2":0,)"
            R"("weapon4_1":5,"weapon4_2":7,"weapon5_1":0,"weapon5_2":6,)"
            R"("coinLv":3,"offlinecoinlv":1,"weaponID":2,"openWeaponCount":3})");
  EXPECT_TRUE(StoreIsEmpty());
}

TEST_F(Snapshot, RecoveryPutsEveryFieldBackAndStoresIt) {
  const std::string text = ProgressText();

  ASSERT_TRUE(reload().RecoveryData(text));

  EXPECT_EQ(GD::CurLevel, 3);
  EXPECT_EQ(GD::CurCoin, 2500);
  EXPECT_EQ(GD::CurDiamond, 12);
  EXPECT_EQ(GD::FireSpeedLevel, 4);
  EXPECT_EQ(GD::FirePowerLevel, 2);
  EXPECT_EQ(GD::WeaponLevels, (std::array<int, 10>{1, 0, 2, 3, 0, 0, 5, 7, 0, 6}));
  EXPECT_EQ(GD::CoinCountLevel, 3);
  EXPECT_EQ(GD::CoinOffLineLevel, 1);
  EXPECT_EQ(GD::WeaponID, 2);
  EXPECT_EQ(GD::OpenWeaponCount, 3);

  EXPECT_EQ(PlayerPrefs::GetInt("CurLevel"), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("CurCoin"), 2500);
  EXPECT_EQ(PlayerPrefs::GetFloat("CurDiamond"), 12);
  EXPECT_EQ(PlayerPrefs::GetInt("FireSpeedLevel"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("FirePowerLevel"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("CoinCountLevel"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("CoinOffLineLevel"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("WeaponID", -1), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("OpenWeaponCount"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("WeaponLevel_7"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("WeaponLevel_9"), 6);
  EXPECT_TRUE(InOrder(trace.lines(), {"send SET_COIN", "send SET_DIAMOND"}));
}

TEST_F(Snapshot, AnEmptyTextChangesNothing) {
  SetProgress();
  reload().SetData();
  const std::string before = reload().SnapshotText();

  EXPECT_FALSE(reload().RecoveryData(""));
  EXPECT_FALSE(reload().GetRemoteData(""));

  // A second SetData rebuilds the snapshot from the globals, so an equal text shows that the
  // refused calls changed none of them.
  reload().SetData();
  EXPECT_EQ(reload().SnapshotText(), before);
  EXPECT_TRUE(StoreIsEmpty());
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(Snapshot, EveryRangeEndIsAccepted) {
  nlohmann::ordered_json snapshot = nlohmann::ordered_json::parse(ProgressText());
  // Nine is the last index of the ten Level rows; the other levels follow the same pattern, such
  // as 5 for the six FirePower rows.
  snapshot["lv"] = 9;
  snapshot["coin"] = "0";
  snapshot["diamond"] = "1.5M";
  snapshot["mainSpeedLv"] = 4;
  snapshot["mainFireLv"] = 5;
  snapshot["weapon1_1"] = 0;
  snapshot["weapon5_2"] = 7;
  snapshot["coinLv"] = 3;
  snapshot["offlinecoinlv"] = 0;
  // -1 is a valid id and also the default; ids end at 4, while the count of open weapons may reach
  // 5.
  snapshot["weaponID"] = -1;
  snapshot["openWeaponCount"] = 5;

  ASSERT_TRUE(reload().RecoveryData(snapshot.dump()));
  EXPECT_EQ(GD::CurLevel, 9);
  EXPECT_EQ(GD::CurCoin, 0);
  EXPECT_EQ(GD::CurDiamond, 1.5e6f);
  EXPECT_EQ(GD::FirePowerLevel, 5);
  EXPECT_EQ(GD::WeaponLevels[9], 7);
  EXPECT_EQ(GD::WeaponID, -1);
  EXPECT_EQ(GD::OpenWeaponCount, 5);

  snapshot["weaponID"] = 4;
  snapshot["openWeaponCount"] = 0;
  ASSERT_TRUE(reload().RecoveryData(snapshot.dump()));
  EXPECT_EQ(GD::WeaponID, 4);
  EXPECT_EQ(GD::OpenWeaponCount, 0);
}

struct BadField {
  const char* field;
  nlohmann::ordered_json value;  // null with `erase` takes the member away
  bool erase = false;
};

TEST_F(Snapshot, ASnapshotWithAnyBadFieldIsLoggedAndNothingIsRestored) {
  const auto good = nlohmann::ordered_json::parse(ProgressText());
  // Beside range errors the list has values of the wrong kind: 1.5 and the string "3" for an int,
  // the number 2500 for a coin text. 4294967296 is 2^32 and would become level 0 if it were cut to
  // 32 bits before the range check.
  const std::vector<BadField> cases{
      {"lv", 10},
      {"lv", -1},
      {"lv", 1.5},
      {"lv", "3"},
      {"lv", nullptr},
      {"lv", 4294967296LL},
      {"lv", 18446744073709551615ULL},
      {"coin", "abc"},
      {"coin", "-5K"},
      {"coin", 2500},
      {"coin", ""},
      {"coin", "1e30S"},
      {"diamond", "K"},
      {"mainSpeedLv", 5},
      {"mainFireLv", 6},
      {"weapon3_2", 8},
      {"weapon1_1", -1},
      {"coinLv", 4},
      {"offlinecoinlv", 4},
      {"weaponID", 5},
      {"weaponID", -2},
      {"openWeaponCount", 6},
      {"openWeaponCount", -1},
      {"openWeaponCount", nullptr, true},
  };
  for (const BadField& bad : cases) {
    nlohmann::ordered_json snapshot = good;
    if (bad.erase) {
      snapshot.erase(bad.field);
    } else {
      snapshot[bad.field] = bad.value;
    }
    SCOPED_TRACE(snapshot.dump());
    engine::log::Capture log;

    EXPECT_FALSE(reload().RecoveryData(snapshot.dump()));

    EXPECT_TRUE(log.Contains("nothing restored")) << bad.field;
    // ProgressText left the globals at these defaults and no case resets them, so a value that
    // slips through stays visible. The cases with a bad openWeaponCount, the last member, catch a
    // restore that writes each field as soon as it is read.
    EXPECT_EQ(GD::CurLevel, 0);
    EXPECT_EQ(GD::CurCoin, 0);
    EXPECT_EQ(GD::WeaponID, -1);
    EXPECT_TRUE(StoreIsEmpty());
    EXPECT_TRUE(trace.lines().empty());
  }
  // The base of every case is itself good.
  EXPECT_TRUE(reload().RecoveryData(good.dump()));
}

TEST_F(Snapshot, ATextThatIsNoSnapshotObjectIsLoggedAndIgnored) {
  for (const char* text : {"{\"lv\": 3", "[1, 2]", "3", "\"text\"", " "}) {
    SCOPED_TRACE(text);
    engine::log::Capture log;
    EXPECT_FALSE(reload().RecoveryData(text));
    EXPECT_TRUE(log.Contains("RecoveryData can't read the snapshot, nothing restored:"));
    EXPECT_TRUE(StoreIsEmpty());
  }
}

TEST_F(Snapshot, GetReloadDataRestoresWhatTheAndroidSideAnswers) {
  CoreServices::Use(nullptr);  // a start-up run earlier in this process leaves the game's services in place
  {
    engine::log::Capture log;
    EXPECT_FALSE(reload().GetReloadData());
    EXPECT_TRUE(log.Contains("GetReloadData has no Android side to ask"));
  }
  SdkCoreServices services;
  CoreServices::Use(&services);
  engine::RecordingBridge bridge;
  SdkUtils::UseBridge(&bridge);
  struct Case {
    std::string answer;
    bool restored;
  };
  // The good answer comes last: nothing empties the store between rounds, so after it StoreIsEmpty
  // could not be true again.
  const Case cases[] = {{"", false}, {R"({"lv": 99})", false}, {ProgressText(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    bridge.SetAnswer("GetReloadData", c.answer);
    EXPECT_EQ(reload().GetReloadData(), c.restored);
    EXPECT_EQ(StoreIsEmpty(), !c.restored);
  }
  EXPECT_EQ(GD::CurLevel, 3);
  const auto calls = bridge.calls();
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& call) { return call.method == "GetReloadData"; }),
            3);
  // Both hooks hold pointers to locals of this test and must be cleared before those go.
  SdkUtils::UseBridge(nullptr);
  CoreServices::Use(nullptr);
}

TEST_F(Snapshot, TheReloadFlagIsStored) {
  reload().InitReload();
  EXPECT_EQ(reload().reloadData(), 0);

  reload().SetReloadData(1);
  EXPECT_EQ(PlayerPrefs::GetInt("reloadData"), 1);

  // Dropping the instance makes the next InitReload take the flag from the store rather than from
  // memory.
  Singletons::ResetAll();
  reload().InitReload();
  EXPECT_EQ(reload().reloadData(), 1);
}

TEST_F(Snapshot, OutsideTextsTooLargeOrTooDeepAreRefusedBeforeParsingAndLoggedShort) {
  const auto nested = [](int depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
  };
  const std::string good = ProgressText();
  // The padded text drops the final brace of a good snapshot and adds one long string member, so
  // it is still well-formed JSON and the fields it shares with the good one are unchanged.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"100,000 levels deep", nested(100000)},
      {"deep inside a field", R"({"lv":)" + nested(3000) + "}"},
      {"deep within the size", nested(5000)},
      {"a snapshot padded past the size",
       good.substr(0, good.size() - 1) + R"(,"pad":")" + std::string(40000, 'x') + "\"}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::log::Capture log;
    EXPECT_FALSE(reload().RecoveryData(c.text));
    EXPECT_TRUE(StoreIsEmpty());
    // One short line per refusal: all these texts are longer than 200 characters, so the log has
    // to cut them and mark the cut with dots.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("nothing restored:" + c.text.substr(0, 200) + "..."));
    EXPECT_LT(log.Lines()[0].size(), 400u);
  }
  // A bad field is shown by its kind and first bytes only.
  engine::log::Capture log;
  EXPECT_FALSE(reload().RecoveryData(R"({"lv":")" + std::string(1000, '7') + "\"}"));
  EXPECT_TRUE(log.Contains("lv is not an int: string \"777"));
  EXPECT_LT(log.Lines()[0].size(), 400u);
}

TEST_F(Snapshot, ARestoreKilledAtAnyMomentLeavesOneSnapshotWhole) {
  const std::string first = ProgressText();
  // Every field differs from the first snapshot, so a store that mixed the two would match neither
  // dump.
  const std::string second =
      R"({"lv":5,"coin":"900","diamond":"7","mainSpeedLv":1,"mainFireLv":5,"weapon1_1":4,"weapon1_2":4,)"
      R"("weapon2_1":4,"weapon2_2":4,"weapon3_1":4,"weapon3_2":4,"weapon4_1":4,"weapon4_2":4,"weapon5_1":4,)"
      R"("weapon5_2":4,"coinLv":2,"offlinecoinlv":3,"weaponID":0,"openWeaponCount":1})";
  // What each snapshot leaves in a store of its own.
  const auto storedBy = [&](const std::string& text) {
    engine::KeyValueStore own(":memory:");
    PlayerPrefs::Use(&own);
    EXPECT_TRUE(reload().RecoveryData(text));
    PlayerPrefs::Use(&store);
    return own.DumpJson();
  };
  const nlohmann::json firstStored = storedBy(first);
  const nlohmann::json secondStored = storedBy(second);
  ASSERT_NE(firstStored, secondStored);

  TempDir dir;
  const std::filesystem::path path = dir / "prefs.db";
  {
    // Seeds the file with a whole snapshot and closes it, so a kill before the child's first write
    // still finds one of the two states.
    engine::KeyValueStore file(path);
    PlayerPrefs::Use(&file);
    reload().RecoveryData(first);
    PlayerPrefs::Use(&store);
  }
  std::mt19937 random(1110);
  for (int run = 0; run < 30; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const auto restores = KillAtRandomMoment(
        [&](const Reporter& report) {
          engine::KeyValueStore file(path);
          PlayerPrefs::Use(&file);
          reload().RecoveryData(first);  // the first restore in a process is the slowest
          report(0);
          // The loop has no exit of its own. Odd rounds write the second snapshot and even ones
          // the first, so each restore changes every value.
          for (int n = 1;; ++n) {
            reload().RecoveryData(n % 2 ? second : first);
            report(n);
          }
        },
        random, std::chrono::microseconds(8000));
    ASSERT_TRUE(restores.has_value());
    // Opens the file anew, as a launch after a crash would, so what counts is what reached the
    // file and not what the child held in memory.
    const nlohmann::json stored = engine::KeyValueStore(path).DumpJson();
    EXPECT_TRUE(stored == firstStored || stored == secondStored) << stored.dump();
  }
}

}  // namespace
}  // namespace drovelGame::testing
