/*
 * Runs the static player state against a key-value store file, checking what is loaded, saved,
 * clamped, logged and announced. The fixture resets the singletons and the static fields, installs
 * a manual clock and lends the open store to PlayerPrefs, through which the setters write.
 * InitStoredState and InitPlayerPrefs bring the stored keys back into the fields, and Relaunch
 * takes that path over the same file. As the fields are static, a test relies on the fixture's
 * resets to begin from the defaults.
 */
#include "engine/core/Log.h"
#include "engine/mvc/Mediator.h"
#include "engine/store/KeyValueStore.h"
#include "engine/util/ManualClock.h"
#include "game/core/ApplicationFacade.h"
#include "game/flow/StoredState.h"
#include "game/core/ConfigTables.h"
#include "game/core/GameClock.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/core/StandIns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using GD = GameGlobalData;

// The manual clock's first reading. Time stands still until a test advances it, so stored times
// can be compared exactly.
constexpr int64_t kNow = 1'780'000'000'000;

// A launch over a store file in a temporary folder; Relaunch closes the file and starts again
// from the defaults, as a new process would.
class PlayerStateStore : public ::testing::Test {
 protected:
  PlayerStateStore() {
    Singletons::ResetAll();
    GD::ResetToDefaults();
    auto clock = std::make_unique<engine::ManualClock>(kNow);
    // The raw pointer is taken before the move, because GameClock owns the clock afterwards and
    // tests still need to advance it.
    this->clock = clock.get();
    GameClock::Set(std::move(clock));
    Open();
  }
  // The body runs before the members are destroyed, so PlayerPrefs lets go of the store while it
  // still exists.
  ~PlayerStateStore() override {
    Singletons::ResetAll();
    GD::ResetToDefaults();
    PlayerPrefs::Use(nullptr);
    GameClock::Set(nullptr);
  }

  void Open() {
    store.emplace(dir / "prefs.db");
    // PlayerPrefs gets the address of the object inside the optional, so that pointer must be
    // replaced or cleared whenever the store is reset.
    PlayerPrefs::Use(&*store);
  }
  void Relaunch() {
    // The store is detached before it is closed, so that nothing reaches it through PlayerPrefs in
    // between. With the fields back at their defaults, a value seen after InitStoredState can only
    // have come from the file. The clock is left alone and keeps its reading.
    PlayerPrefs::Use(nullptr);
    store.reset();
    Singletons::ResetAll();
    GD::ResetToDefaults();
    Open();
    InitStoredState();
  }
  void ListenTo(std::vector<std::string> names) {
    // Only the listed names are traced, and only from here on, so a test calls this before the
    // setters it watches.
    ApplicationFacade::Instance().RegisterMediator(TraceNotifications(trace, std::move(names)));
  }

  TempDir dir;
  // Declared after dir and therefore destroyed before it: the file is closed before its folder
  // object goes.
  std::optional<engine::KeyValueStore> store;
  // Borrowed from GameClock, which owns it; it dangles once another clock is set.
  engine::ManualClock* clock = nullptr;
  Trace trace;
};

TEST_F(PlayerStateStore, AFreshInstallStartsFromTheDefaults) {
  InitStoredState();
  EXPECT_TRUE(GD::IsMusice);
  EXPECT_EQ(GD::CurLevel, 0);
  EXPECT_EQ(GD::CurCoin, 0);
  EXPECT_EQ(GD::CurDiamond, 0);
  EXPECT_EQ(GD::CurHeart, 1);
  EXPECT_EQ(GD::PlayerType, 0);
  EXPECT_TRUE(GD::IsTutorial());
  EXPECT_TRUE(GD::IsTutorialNew());
  EXPECT_EQ(GD::WeaponID, -1);
  EXPECT_EQ(GD::PreWeaponID, -1);
  EXPECT_EQ(GD::ActualLevelReject, -1);
  EXPECT_THAT(GD::WeaponMaxLevelFree, ElementsAre(1, 1, 1, 1, 1));
  EXPECT_THAT(GD::WeaponLevels, ::testing::Each(0));
  EXPECT_EQ(GD::TaskFirePowerCost, "0");
  EXPECT_EQ(GD::TaskTime, 0);
  EXPECT_EQ(GD::RefreshTime, 0);
  EXPECT_EQ(GD::OfflineTimeRecord, 0);
  EXPECT_EQ(GD::SlotProgress, 0);
  EXPECT_EQ(GD::GetShareDataTime(), -1);
  ASSERT_NE(GD::NpcData, nullptr);
  ASSERT_NE(GD::BattleItemData, nullptr);
  // Loading writes nothing but the first-start time of the attribution window.
  EXPECT_THAT(store->Keys(), ElementsAre("AdjustFirstDayTime"));
}

TEST_F(PlayerStateStore, ValuesSurviveARelaunchOverTheSameFile) {
  InitStoredState();
  GD::SetIsMusice(false);
  GD::CurLevel = 12;
  GD::SetCurLevel(12);
  GD::SetCurCoin(1500.5f);
  GD::SetCurDiamond(42);
  GD::SetCurHeartCount(0);
  GD::SetTutorial();
  GD::AddFailCount(2);
  GD::AddUpGradeFireSpeedCount(3);
  GD::AddUpGradeFirePowerCount(4);
  GD::AddUpGradeOfflineCount(5);
  GD::SetGradeState(1);
  GD::SetOpenWeaponCount(3);
  GD::SetShake();
  GD::SetTutorialStat(3);
  // SetActualLevelReject and SetIsEvaluate take no value: they save what the field holds, so the
  // field has to be assigned first.
  GD::ActualLevelReject = 11;
  GD::SetActualLevelReject();
  GD::IsEvaluate = 1;
  GD::SetIsEvaluate();
  GD::SetTaskLock(1);
  GD::SetTaskFirePowerCost("2.5K");
  GD::SetTaskRefresh(2);
  // Too large for 32 bits; the last check of this test shows that the key holds it as decimal
  // text.
  GD::SetTaskTime(639'000'000'000'000'000);
  GD::SetRefreshTime(1'779'999'000'000);
  // Both calls count, which gives the 2 expected in ShowVideoTimes.
  GD::UpdateADSTime(true);
  GD::UpdateADSTime(true);
  GD::SetFireSpeed(7);
  GD::SetFirePower(8);
  GD::SetWeaponID(2, true);
  GD::SetWeaponLevel(3, 2, 1);
  GD::SetWeaponMaxLevelFree(4);
  GD::SetCoinCountLevel(9);
  GD::SetCoinOffLineLevel(10);
  GD::ResetOfflineTimeRecord();
  GD::SetSlotProgress(4);
  GD::SetShareDataTime(1'779'000'000'000);

  Relaunch();

  EXPECT_FALSE(GD::IsMusice);
  EXPECT_EQ(GD::CurLevel, 12);
  EXPECT_EQ(GD::CurCoin, 1500.5f);
  EXPECT_EQ(GD::CurDiamond, 42);
  EXPECT_EQ(GD::CurHeart, 0);
  EXPECT_EQ(GD::PlayerType, 1);
  EXPECT_EQ(GD::FailCount, 2);
  EXPECT_EQ(GD::UpGradeFireSpeedCount, 3);
  EXPECT_EQ(GD::UpGradeFirePowerCount, 4);
  EXPECT_EQ(GD::UpGradeOfflineCount, 5);
  EXPECT_TRUE(GD::IsGraded());
  EXPECT_EQ(GD::OpenWeaponCount, 3);
  EXPECT_EQ(GD::ShakeFlag, 1);
  EXPECT_FALSE(GD::IsTutorialNew());
  EXPECT_EQ(GD::ActualLevelReject, 11);
  EXPECT_EQ(GD::IsEvaluate, 1);
  EXPECT_EQ(GD::TaskLock, 1);
  EXPECT_EQ(GD::TaskFirePowerCost, "2.5K");
  EXPECT_EQ(GD::TaskRefresh, 2);
  EXPECT_EQ(GD::TaskTime, 639'000'000'000'000'000);
  EXPECT_EQ(GD::RefreshTime, 1'779'999'000'000);
  EXPECT_EQ(GD::ShowVideoTimes, 2);
  EXPECT_EQ(GD::FireSpeedLevel, 7);
  EXPECT_EQ(GD::FirePowerLevel, 8);
  EXPECT_EQ(GD::WeaponID, 2);
  EXPECT_EQ(GD::PreWeaponID, 2);
  // The getter takes the weapon id already doubled, while SetWeaponLevel takes the plain id: level
  // 3 set for weapon 2, slot 1 is read back with 2 * 2 and 1.
  EXPECT_EQ(GD::GetWeaponLevel(2 * 2, 1), 3);
  EXPECT_EQ(GD::CoinCountLevel, 9);
  EXPECT_EQ(GD::CoinOffLineLevel, 10);
  // ResetOfflineTimeRecord stamps the clock's reading, which has not moved since the fixture set
  // it.
  EXPECT_EQ(GD::OfflineTimeRecord, kNow);
  EXPECT_EQ(GD::SlotProgress, 4);
  EXPECT_EQ(GD::GetShareDataTime(), 1'779'000'000'000);
  EXPECT_EQ(store->GetString("TaskTime"), "639000000000000000");
}

TEST_F(PlayerStateStore, MusicIsStoredInverted) {
  GD::SetIsMusice(true);
  // The key holds 0 for music on and 1 for music off. The fallback of -1 tells a missing key from
  // a stored 0.
  EXPECT_EQ(store->GetInt("IsMusice", -1), 0);
  GD::SetIsMusice(false);
  EXPECT_EQ(store->GetInt("IsMusice", -1), 1);
}

TEST_F(PlayerStateStore, AWeaponChosenWithoutSavingIsForThisRunOnly) {
  InitStoredState();
  GD::SetWeaponID(1, true);
  GD::SetWeaponID(3, false);
  EXPECT_EQ(GD::WeaponID, 3);
  // Id 3 lived in the field alone, so the reload finds id 1, the last one saved.
  Relaunch();
  EXPECT_EQ(GD::WeaponID, 1);
}

TEST_F(PlayerStateStore, SlotProgressStopsAtFive) {
  // The setter clamps into 0 to 5, so 7 becomes 5 and -2 becomes 0. Loading treats a bad value
  // differently: a stored 9 falls back to the default 0.
  GD::SetSlotProgress(7);
  EXPECT_EQ(GD::SlotProgress, 5);
  EXPECT_EQ(store->GetInt("SlotProgress", -1), 5);
  GD::SetSlotProgress(-2);
  EXPECT_EQ(GD::SlotProgress, 0);
}

TEST_F(PlayerStateStore, TheLevelStopsAtTheLastLevelRowAndIsStoredInEveryCase) {
  // Three rows are numbered 0 to 2, so level 2 is the ceiling. Install is refused once an instance
  // exists, which is why the fixture's ResetAll has to come first.
  Singleton<ConfigTables>::Install(std::make_unique<FakeTables>(trace, std::vector<LevelType>(3, LevelType::Common)));
  GD::AddCurLevel(1);
  EXPECT_EQ(GD::CurLevel, 1);
  GD::AddCurLevel(1);
  EXPECT_EQ(GD::CurLevel, 2);
  // With the key gone, finding it again proves that AddCurLevel writes even when the level stays
  // at 2.
  store->DeleteKey("CurLevel");
  GD::AddCurLevel(1);
  EXPECT_EQ(GD::CurLevel, 2);
  EXPECT_EQ(store->GetInt("CurLevel", -1), 2);
}

TEST_F(PlayerStateStore, AStoredLevelPastTheLastRowIsHeldAtTheLastRowAndLogged) {
  Singleton<ConfigTables>::Install(std::make_unique<FakeTables>(trace, std::vector<LevelType>(3, LevelType::Common)));
  // Rows 0 to 2 exist: a stored 2 is kept without a log line, while 3 and 500 both load as 2 and
  // are logged.
  const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {3, 2}, {500, 2}};
  for (auto [stored, loaded] : cases) {
    store->SetInt("CurLevel", stored);
    // A new capture for each case keeps a line logged for one stored level from satisfying the
    // check of the next.
    engine::log::Capture log;
    GD::InitPlayerPrefs();
    EXPECT_EQ(GD::CurLevel, loaded) << stored;
    EXPECT_EQ(log.Contains("CurLevel"), stored != loaded) << stored;
  }
}

TEST_F(PlayerStateStore, BalanceSettersSendTheirNotifications) {
  ListenTo({Mediators::SET_COIN, Mediators::PROPERTY_GOLD_REFRESH_GUIDE, Mediators::SET_DIAMOND, Mediators::SET_HEART,
            Mediators::SET_TEMPCOIN});
  GD::AddCurCoin(10);
  GD::SetCurCoin(5);
  GD::SetCurDiamond(3);
  GD::SetCurHeartCount(1);
  GD::AddCurGetCoin(2);
  // AddCurCoin and SetCurCoin both send the same pair, the coin name first and the guide name
  // second, so the pair appears twice.
  EXPECT_THAT(trace.lines(), ElementsAre("send SET_COIN", "send PROPERTY_GOLD_REFRESH_GUIDE", "send SET_COIN",
                                         "send PROPERTY_GOLD_REFRESH_GUIDE", "send SET_DIAMOND", "send SET_HEART",
                                         "send SET_TEMPCOIN"));
  // SetCurCoin replaces the balance: 10 was added first, yet 5 is stored and not 15.
  EXPECT_EQ(store->GetFloat("CurCoin", -1), 5);
  EXPECT_EQ(GD::CurGetCoin, 2);
  // The run's coins are not stored.
  EXPECT_FALSE(store->HasKey("CurGetCoin"));
}

TEST_F(PlayerStateStore, StoredValuesOutOfRangeFallBackToTheDefaultsAndAreLogged) {
  // One row is a key, an action that plants a bad value under it, and a check that the loaded
  // field has its default.
  struct Case {
    const char* key;
    std::function<void()> store;
    std::function<bool()> isDefault;
  };
  // Inside these lambdas store means the fixture's store, reached through this, and not the Case
  // member of the same name. Key and value are copied, as the actions run after the helper has
  // returned.
  auto setInt = [this](const char* key, int value) { return [this, key, value] { store->SetInt(key, value); }; };
  auto setText = [this](const char* key, const char* value) {
    return [this, key, value] { store->SetString(key, value); };
  };
  const Case cases[] = {
      {"CurLevel", setInt("CurLevel", -4), [] { return GD::CurLevel == 0; }},
      {"WeaponID", setInt("WeaponID", 7), [] { return GD::WeaponID == -1 && GD::PreWeaponID == -1; }},
      {"WeaponID", setInt("WeaponID", -2), [] { return GD::WeaponID == -1; }},
      {"WeaponLevel_3", setInt("WeaponLevel_3", -1), [] { return GD::WeaponLevels[3] == 0; }},
      {"SlotProgress", setInt("SlotProgress", 9), [] { return GD::SlotProgress == 0; }},
      {"TutorialState", setInt("TutorialState", 8), [] { return GD::TutorialState == 0; }},
      {"OpenWeaponCount", setInt("OpenWeaponCount", 6), [] { return GD::OpenWeaponCount == 0; }},
      {"CurHeart", setInt("CurHeart", -1), [] { return GD::CurHeart == 1; }},
      {"CurCoin", [this] { store->SetFloat("CurCoin", -5); }, [] { return GD::CurCoin == 0; }},
      {"TaskTime", setText("TaskTime", "12abc"), [] { return GD::TaskTime == 0; }},
      {"RefreshTime", setText("RefreshTime", ""), [] { return GD::RefreshTime == 0; }},
      {"OfflineTimeRecord", setText("OfflineTimeRecord", "1.5e12"), [] { return GD::OfflineTimeRecord == 0; }},
      {"OfflineTimeRecord", setText("OfflineTimeRecord", "99999999999999999999"),
       [] { return GD::OfflineTimeRecord == 0; }},
      // A damaged share time reads as "never shared", the key's own default, not as 1970.
      {"ShareDateTime", setText("ShareDateTime", "x"), [] { return GD::GetShareDataTime() == -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The wipe removes the bad value of the previous row, and the reset removes its effect on the
    // fields. The capture opens after the value is planted, so planting it cannot supply the
    // expected log line.
    store->DeleteAll();
    GD::ResetToDefaults();
    c.store();
    engine::log::Capture log;
    InitStoredState();
    EXPECT_TRUE(c.isDefault());
    EXPECT_TRUE(log.Contains(c.key));
  }
}

TEST_F(PlayerStateStore, ANegativeStoredTimeIsStillATime) {
  // The minus sign is accepted as part of the number, unlike the damaged texts above, which load
  // as 0.
  store->SetString("RefreshTime", "-86400000");
  InitStoredState();
  EXPECT_EQ(GD::RefreshTime, -86'400'000);
}

TEST_F(PlayerStateStore, WeaponLevelIndicesOutsideTheTableAreHarmless) {
  EXPECT_EQ(GD::GetWeaponLevel(-1 * 2, 0), 0);  // no weapon chosen
  EXPECT_EQ(GD::GetWeaponLevel(-1 * 2, 1), 0);
  EXPECT_EQ(GD::GetWeaponLevel(5 * 2, 0), 0);
  engine::log::Capture log;
  GD::SetWeaponLevel(1, -1, 0);
  GD::SetWeaponLevel(1, 5, 0);
  // Here the slot is what leads outside: 4 * 2 + 2 is 10, the same place as 5 * 2 + 0.
  GD::SetWeaponLevel(1, 4, 2);
  EXPECT_EQ(log.Count("SetWeaponLevel index out of range:"), 3);
  EXPECT_THAT(GD::WeaponLevels, ::testing::Each(0));
  GD::SetWeaponMaxLevelFree(-1);
  GD::SetWeaponMaxLevelFree(5);
  // Neither setter stores anything for a refused index. The test never calls InitStoredState, so
  // even AdjustFirstDayTime is absent.
  EXPECT_THAT(store->Keys(), IsEmpty());
}

TEST_F(PlayerStateStore, TheHitRatioIsZeroWhileNothingIsNeeded) {
  GD::HitCount = 5;
  // A need of zero or less gives a ratio of 0 instead of a division; with a need of 20, 5 hits
  // give 0.25.
  GD::NeedHitCount = 0;
  EXPECT_EQ(GD::GetCurHitCountPro(), 0);
  GD::NeedHitCount = -2;
  EXPECT_EQ(GD::GetCurHitCountPro(), 0);
  GD::NeedHitCount = 20;
  EXPECT_FLOAT_EQ(GD::GetCurHitCountPro(), 0.25f);
}

TEST_F(PlayerStateStore, SplitCountsAddTheirSmallestViruses) {
  // A split count n adds 2^(n-1) to the running need: 1 adds 1 and 3 adds 4, making 5. For n = 0
  // the half is cut to 0 and the need stays at 5.
  GD::SetNeedHitCount(1);
  GD::SetNeedHitCount(3);
  EXPECT_EQ(GD::NeedHitCount, 1 + 4);
  GD::SetNeedHitCount(0);  // 2^-1 as an int
  EXPECT_EQ(GD::NeedHitCount, 5);
  // Takes the same amount away again: 5 - 4 leaves 1.
  GD::SetCleanVenomNeedHitCount(3);
  EXPECT_EQ(GD::NeedHitCount, 1);
  GD::SetNeedHitCount(64);  // far past the int range: held at the largest int
  EXPECT_EQ(GD::NeedHitCount, INT_MAX);
}

TEST_F(PlayerStateStore, TheRunsListsAreJoinedWithTrailingCommas) {
  EXPECT_EQ(GD::GotCoinInGame(), "");
  GD::CoinInCurrentLevel = {5, 12};
  // Items are joined as their enum numbers, here 2 and 8. An empty list, as above, gives an empty
  // string without a comma.
  GD::ItemsInCurrentLevel = {CoinManager::FastFireRate, CoinManager::ItemWingman};
  EXPECT_EQ(GD::GotCoinInGame(), "5,12,");
  EXPECT_EQ(GD::GotItemInGame(), "2,8,");
}

TEST_F(PlayerStateStore, WingmanFailCountGrowsWithTheLevel) {
  // The levels sit on both sides of each step: 2 and 9 share a count of 5, 10 and 19 share 7, 20
  // and 29 share 9, and from 30 on 12 is expected.
  const std::pair<int, int> cases[] = {{0, 2},  {1, 3},  {2, 5},  {9, 5},   {10, 7},
                                       {19, 7}, {20, 9}, {29, 9}, {30, 12}, {500, 12}};
  for (auto [level, count] : cases) {
    GD::CurLevel = level;
    EXPECT_EQ(GD::getWeaponHFailCount(), count) << level;
  }
}

TEST_F(PlayerStateStore, TheOfflineRecordStartsAtTheFirstLook) {
  // With no record stored, the first look saves the current time and returns it, so the time away
  // counts from here.
  EXPECT_EQ(GD::GetOfflineTimeRecord(), kNow);
  EXPECT_EQ(store->GetString("OfflineTimeRecord"), std::to_string(kNow));
  clock->Advance(25'900);
  // The 25'900 that passed on the clock come back as 25: the fraction is cut, not rounded.
  EXPECT_EQ(GD::GetOutOfflineTime(), 25);
  GD::UpdateOfflineTimeRecord(false);
  EXPECT_EQ(GD::OfflineTimeRecord, kNow);
  GD::UpdateOfflineTimeRecord(true);
  EXPECT_EQ(GD::OfflineTimeRecord, kNow + 25'900);
}

TEST_F(PlayerStateStore, AnOfflineRecordTooFarFromNowCountsAsNoTimeAway) {
  // Both differences overflow int64_t. The second is the tightest case: kNow - (INT64_MIN + kNow)
  // is 2^63, one more than INT64_MAX.
  for (int64_t record : {INT64_MIN, INT64_MIN + kNow}) {
    store->SetString("OfflineTimeRecord", std::to_string(record));
    GD::InitPlayerPrefs();
    // Opened after the load, so the log line must come from GetOutOfflineTime itself.
    engine::log::Capture log;
    EXPECT_EQ(GD::GetOutOfflineTime(), 0) << record;
    EXPECT_TRUE(log.Contains("OfflineTimeRecord")) << record;
  }
}

TEST_F(PlayerStateStore, TheAdvertisingIdIsEmptyWithoutTheSdk) {
  GD::WithOutSDK = true;
  EXPECT_EQ(GD::GetGaid(), "");
}

TEST_F(PlayerStateStore, ResetToDefaultsStartsAFreshRun) {
  // These fields are first moved off their defaults, so the checks below pass only if the reset
  // really writes them.
  GD::GameState = GameState::Result;
  GD::ReviveCount = 3;
  GD::ItemsInCurrentLevel = {CoinManager::CoinBullet};
  GD::GameItemHidePos = {1, 1};
  GD::ResetToDefaults();
  EXPECT_EQ(GD::GameState, GameState::Main);
  EXPECT_EQ(GD::ReviveCount, 0);
  EXPECT_THAT(GD::ItemsInCurrentLevel, IsEmpty());
  EXPECT_EQ(GD::GameItemHidePos.x, 5000);
  EXPECT_EQ(GD::BallColors[0], engine::Color::FromBytes(215, 255, 30));
}

}  // namespace
}  // namespace drovelGame::testing
