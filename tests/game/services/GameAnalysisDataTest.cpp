/*
 * Checks the name, the fields and the field order of the events that GameAnalysisData builds from
 * the stored game state. Tests set the state, call a sender and read the map back from the
 * fixture's sink; entries are compared as lists, so a field in the wrong place fails as well. Most
 * events start with the common fields from GetBase and add their own behind them. The last tests
 * cover the tagged arguments of UmConfig and the way AnalyzeSdk passes events on, with and without
 * a sink.
 */
#include "game/services/UmConfig.h"
#include "tests/game/services/AnalyticsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Fields = std::vector<EventMap::Entry>;

// Expected values rest on the state that the base fixture leaves behind, such as 1250.5 coins, a
// fire value of 120 and the stored level 11, which map events report as "12".
class GameAnalysisDataTest : public AnalyticsFixture {};

// The common fields and the event's own, in the order the event must carry them.
enum class Base { None, WithWeapons, WithoutWeapons };
// The common part comes from GetBase itself, so a comparison with this map proves that the fields
// are there and in front, not that their values are right; the next test spells those out. GetBase
// reads the state at the time of this call, so the state must be the same as when the event was
// sent. Set keeps the place of a key that is already there, so an own field with a common name
// would overwrite that field instead of following it.
EventMap Expected(Base base, const Fields& own) {
  EventMap map;
  if (base != Base::None) map = GameAnalysisData::GetBase(base == Base::WithWeapons);
  for (const auto& [key, value] : own) map.Set(key, value);
  return map;
}

TEST_F(GameAnalysisDataTest, TheCommonFieldsNameTheWeaponsByOddIndexThenThePlayer) {
  // Five weapons take the indexes 1, 3, 5, 7 and 9, with the level before the fire value, so the
  // fifth weapon is found under 9.
  const Fields weapons{{"SECOND_WEAPON_1_LEVEL", "1"}, {"SECOND_WEAPON_1_FIRE", "2"},  {"SECOND_WEAPON_3_LEVEL", "3"},
                       {"SECOND_WEAPON_3_FIRE", "4"},  {"SECOND_WEAPON_5_LEVEL", "5"}, {"SECOND_WEAPON_5_FIRE", "6"},
                       {"SECOND_WEAPON_7_LEVEL", "7"}, {"SECOND_WEAPON_7_FIRE", "8"},  {"SECOND_WEAPON_9_LEVEL", "9"},
                       {"SECOND_WEAPON_9_FIRE", "10"}};
  const Fields player{{"MAIN_WEAPON_LEVEL", "1"}, {"MAIN_WEAPON_FIRE", "1"}, {"CoinCountLevel", "1"},
                      {"CoinOffLineLevel", "0"},  {"LEVEL", "12"},           {"CUR_GOLD", "1250.5"},
                      {"FailCount", "2"},         {"Diamond", "37"}};
  Fields all = weapons;
  all.insert(all.end(), player.begin(), player.end());

  // With the weapons left out the player fields stay the same and in the same order; the flag does
  // nothing but drop the block in front.
  EXPECT_EQ(GameAnalysisData::GetBase(true).Entries(), all);
  EXPECT_EQ(GameAnalysisData::GetBase(false).Entries(), player);
}

TEST_F(GameAnalysisDataTest, EachEventCarriesItsNameAndFieldsForTheState) {
  GD::HitCountHp = 300.25f;
  GD::CurGetCoin = 75;
  // LevelEnd turns this id into a flag: 2 is reported as MaxWeapon "1". The level end test below
  // shows that 0 also counts as set and that -1 gives "0".
  GD::TempWeaponID = 2;
  GD::ShowVideoTimes = 4;
  // Reported as "42": the fraction is cut off, not rounded.
  GameAnalysisData::TotalGameTime = 42.7f;
  GameAnalysisData::UseRetry = true;

  struct Case {
    const char* event;
    // A function and not a finished map, so the event is built and sent inside the loop, after the
    // sink was cleared and with the state set above.
    std::function<void()> send;
    Base base;
    Fields own;
  };
  using G = GameAnalysisData;
  // The text form of a value belongs to its event and is not uniform. Sound writes true as "True"
  // while the ADS field of Upgrade writes "1", and GetOffline writes false as "False" while
  // ADSIsLoad writes "0". PROCESS keeps a decimal in "1.0", but OldDiamond writes 40 without one.
  // A shared formatter would change what some of these events carry.
  const std::vector<Case> cases{
      {"SessionStart", [] { G::SendLoginStart(0); }, Base::None, {{"NewGuide", "0"}}},
      {"SessionStartSuc", [] { G::SendLoginSuc(1, 5234); }, Base::WithWeapons, {{"NewGuide", "1"}, {"Time", "5234"}}},
      {"SoundState", [] { G::SendSoundState(true); }, Base::None, {{"Sound", "True"}}},
      {"ShakeState", [] { G::SendShakeState(1); }, Base::None, {{"Shake", "1"}}},
      {"LevelEnd",
       [] { G::SendEndBattle(false, 0.5f); },
       Base::WithoutWeapons,
       {{"SUCCESS", "False"},
        {"SCORE", "300.25"},
        {"DPS", "120"},
        {"VALUE", "42"},
        {"PROCESS", "0.5"},
        {"UseRetry", "1"},
        {"MaxWeapon", "1"},
        {"GOTCOIN", "75"}}},
      {"LevelEndForWeaponLv", [] { G::SendWeaponLv(); }, Base::WithWeapons, {}},
      {"Retry",
       [] { G::SendRetry(1.0f); },
       Base::WithWeapons,
       {{"PROCESS", "1.0"}, {"SCORE", "300.25"}, {"DPS", "120"}}},
      {"ShowVedio", [] { G::SendShowVedio("retry"); }, Base::WithWeapons, {{"Path", "retry"}}},
      {"Upgrade",
       [] { G::SendUpgrade("FirePower", true, 3); },
       Base::WithWeapons,
       {{"Path", "FirePower"}, {"ADS", "1"}, {"WEAPONID", "3"}}},
      {"GetOffline", [] { G::SendGetOffline(false, 880); }, Base::WithWeapons, {{"ADS", "False"}, {"GETGOLD", "880"}}},
      {"MaxWeapon", [] { G::SendMaxWeapon(true, 2); }, Base::WithWeapons, {{"ADS", "True"}, {"WEAPONID", "2"}}},
      {"GetGold",
       [] { G::GetGold(150, "resultX3"); },
       Base::WithWeapons,
       {{"GetCoin", "150"}, {"GetPath", "resultX3"}}},
      {"CostGold",
       [] { G::CostGold(-200.5f, "mainspeed"); },
       Base::WithWeapons,
       {{"CostCoin", "-200.5"}, {"CosPath", "mainspeed"}}},
      {"UserEvaluationNew",
       [] { G::UserEvaluation(1, 4, "nice"); },
       Base::WithWeapons,
       {{"Status", "1"}, {"StarLevel", "4"}, {"Content", "nice"}}},
      {"ShareClickEvent", [] { G::ShareClickEvent(); }, Base::WithWeapons, {}},
      {"ShareSuccessEvent", [] { G::ShareSuccessEvent(); }, Base::WithWeapons, {}},
      {"NewFinishMission", [] { G::FinishMission(2); }, Base::WithWeapons, {{"MissionId", "2"}}},
      {"NewGetMission",
       [] { G::GetMissionReward(8, true); },
       Base::WithWeapons,
       {{"MissionId", "8"}, {"MultipleTimes", "True"}}},
      {"ADSIsLoad", [] { G::ADSIsLoad("retry", false); }, Base::WithWeapons, {{"Path", "retry"}, {"IsSuc", "0"}}},
      {"DiamondRelive",
       [] { G::DiamondRelive(2, 40, 20); },
       Base::WithWeapons,
       {{"ReliveTimes", "2"}, {"OldDiamond", "40"}, {"Cost", "20"}}},
      {"ShareApproach", [] { G::Share("FaceBook"); }, Base::WithWeapons, {{"Approach", "FaceBook"}}},
      {"ShareCallBack", [] { G::ShareCallBack(false); }, Base::WithWeapons, {{"IsSuccess", "False"}}},
      {"ShowInner", [] { G::ShowInterstitial("suc"); }, Base::WithWeapons, {{"Path", "suc"}, {"ShowVideoTimes", "4"}}},
      {"DiamondExchange",
       [] { G::DiamondExchange(10, 37.9f, 5000, 1250.5f); },
       Base::WithWeapons,
       {{"DiamondNum", "10"}, {"OldDiamondNum", "37.9"}, {"Gold", "5000"}, {"OldGold", "1250.5"}}},
      {"GotDiamondByVideo", [] { G::GotDiamondByVideo(); }, Base::WithWeapons, {}},
      {"ShareAndGotDiamond",
       [] { G::ShareAndGotDiamond(10, 27); },
       Base::WithWeapons,
       {{"DiamondNum", "10"}, {"OldDiamond", "27"}}},
      {"ShowVideoDiamondStorage", [] { G::ShowVideoDiamondStorage(35); }, Base::WithWeapons, {{"DiamondNum", "35"}}},
      {"BuyItem",
       [] { G::BuyItem(30, 2, 4); },
       Base::WithWeapons,
       {{"NeedDiamond", "30"}, {"Num", "2"}, {"ItemId", "4"}}},
      {"ShowVideoBuyDiamond",
       [] { G::ShowVideoBuyDiamond(2, 3, 1); },
       Base::WithWeapons,
       {{"diamondId", "2"}, {"showVedioTimes", "3"}, {"got", "1"}}},
      {"DrawItem", [] { G::DrawItem("3", "500"); }, Base::WithWeapons, {{"itemType", "3"}, {"AddNums", "500"}}},
      {"PerformanceData",
       [] { G::SendPerformanceData(59.5f, 2048); },
       Base::None,
       {{"TotalMemory", "2048"}, {"fps", "59.5"}, {"level", "12"}, {"time", "0s"}}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    sink->Clear();
    c.send();
    // Looked up by name because one call can send several events: SendEndBattle sends
    // LevelEndForWeaponLv right after LevelEnd, so the last record would be the wrong one.
    const EventMap* sent = sink->LastMap(c.event);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Entries(), Expected(c.base, c.own).Entries());
  }
}

TEST_F(GameAnalysisDataTest, ALevelEndCapsTheTimeReportsTheEndsOfProgressAndFollowsWithTheWeapons) {
  struct Case {
    float totalTime;
    float process;
    int tempWeapon;
    // Adds CoinCountRate as a third event behind the two that a level end sends in the other rows.
    bool managerTest;
    const char* value;
    const char* progress;
    const char* maxWeapon;
    std::vector<std::string> events;
  };
  // The time stops at 600, so 601.5 is reported as "600". Below that the fraction is dropped, so
  // 599.9 gives "599" and does not round up to the cap. The ends of progress keep their decimal,
  // as "0.0" and "1.0".
  const std::vector<Case> cases{
      {601.5f, 0.0f, -1, false, "600", "0.0", "0", {"LevelEnd", "LevelEndForWeaponLv"}},
      {600.0f, 1.0f, 0, false, "600", "1.0", "1", {"LevelEnd", "LevelEndForWeaponLv"}},
      {599.9f, 0.25f, -1, true, "599", "0.25", "0", {"LevelEnd", "LevelEndForWeaponLv", "CoinCountRate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    sink->Clear();
    GameAnalysisData::TotalGameTime = c.totalTime;
    GD::TempWeaponID = c.tempWeapon;
    GD::IsGameManagerTest = c.managerTest;
    GameAnalysisData::SendEndBattle(true, c.process);

    // The whole list is compared, so the order counts and an extra event fails the row.
    EXPECT_EQ(sink->MapEventNames(), c.events);
    const EventMap& end = *sink->LastMap("LevelEnd");
    EXPECT_EQ(*end.Find("SUCCESS"), "True");
    EXPECT_EQ(*end.Find("VALUE"), c.value);
    EXPECT_EQ(*end.Find("PROCESS"), c.progress);
    EXPECT_EQ(*end.Find("MaxWeapon"), c.maxWeapon);
  }
}

TEST_F(GameAnalysisDataTest, TheCoinRateListsTheRunsCoins) {
  GD::IsGameManagerTest = true;
  GD::WithOutSDK = true;
  GD::CoinInCurrentLevel = {5, 12};
  GameAnalysisData::SendCoinRate();

  const EventMap* rate = sink->LastMap("CoinCountRate");
  ASSERT_NE(rate, nullptr);
  // A comma follows every coin, the last one included.
  EXPECT_EQ(*rate->Find("CoinRate"), "5,12,");
  EXPECT_EQ(*rate->Find("gaid"), "");
}

TEST_F(GameAnalysisDataTest, ABattleStartReportsHowManyUpgradesTheCoinsWouldPayFor) {
  // Next coin-value upgrade: 500 coins (sent from 2x); next fire-speed upgrade: 200 (from 6x).
  struct Case {
    float coins;
    int speedLevel;
    std::vector<std::string> events;
    // A null rate marks an event that this row must not send; the list of names is what checks
    // that it is missing.
    const char* coinRate;
    const char* speedRate;
  };
  // The rate is the coins divided by the price, without the fraction. 1200 coins give 1200 / 500 =
  // 2.4, sent as "2", and 1200 / 200 = 6, which just reaches the limit. With 1199 the speed rate
  // is 5.995, so that event is dropped. With 999 the rates are 1.998 and 4.995, both below their
  // limits.
  const std::vector<Case> cases{
      {1200, 1, {"LevelStart", "CheckCoinLv", "CheckSpeedLv"}, "2", "6"},
      {1199, 1, {"LevelStart", "CheckCoinLv"}, "2", nullptr},
      {999, 1, {"LevelStart"}, nullptr, nullptr},
      // Past the table's end the last row's price counts: 1K, so 6K is needed.
      {6000, 7, {"LevelStart", "CheckCoinLv", "CheckSpeedLv"}, "12", "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    sink->Clear();
    GD::CurCoin = c.coins;
    GD::FireSpeedLevel = c.speedLevel;
    GameAnalysisData::SendStartBattle(1, 1, 0, 1);

    EXPECT_EQ(sink->MapEventNames(), c.events);
    EXPECT_EQ(GD::FireSpeedLevel, c.speedLevel) << "reporting must leave the stored level alone";
    const EventMap* coin = sink->LastMap("CheckCoinLv");
    if (c.coinRate) {
      EXPECT_EQ(*coin->Find("rate"), c.coinRate);
    }
    const EventMap* speed = sink->LastMap("CheckSpeedLv");
    if (c.speedRate) {
      EXPECT_EQ(*speed->Find("rate"), c.speedRate);
    }
  }
  // Read after the loop from the last row's events, which are still in the sink because clearing
  // happens at the start of a round. The arguments 1, 1, 0, 1 land in these four fields in that
  // order.
  const EventMap& start = *sink->LastMap("LevelStart");
  EXPECT_EQ(*start.Find("NewGuide"), "1");
  EXPECT_EQ(*start.Find("CanUpateMain"), "1");
  EXPECT_EQ(*start.Find("CanUpateCoin"), "0");
  EXPECT_EQ(*start.Find("CanUpateWeapon"), "1");
}

TEST_F(GameAnalysisDataTest, AFreeUpgradeHasNoRate) {
  // The table is replaced by a single row with a price of 0. There is nothing to divide by then,
  // so the check has to end without an event instead of sending a rate.
  GameJson::Instance().CoinLevelJson.Assign({{.CoinCount = 1, .CoinCountCost = "0", .OffLine = 1, .OffLineCost = "0"}});
  GD::CoinCountLevel = 0;
  GameAnalysisData::CheckCoinLv();
  EXPECT_THAT(sink->MapEventNames(), IsEmpty());
}

TEST_F(GameAnalysisDataTest, BoosterUsesAreSentOnlyWhenTheLevelUsedOne) {
  struct Case {
    std::array<int, 2> uses;
    Fields items;
  };
  // One used booster is enough to send the event, and it then lists both items, the unused one as
  // "0". An empty field list stands for no event at all.
  const std::vector<Case> cases{
      {{0, 0}, {}},
      {{0, 1}, {{"item0", "0"}, {"item1", "1"}}},
      {{3, 0}, {{"item0", "3"}, {"item1", "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items.size());
    sink->Clear();
    GameAnalysisData::UseItem(c.uses);
    const EventMap* sent = sink->LastMap("UseItem");
    if (c.items.empty()) {
      EXPECT_EQ(sent, nullptr);
    } else {
      ASSERT_NE(sent, nullptr);
      EXPECT_EQ(sent->Entries(), Expected(Base::WithWeapons, c.items).Entries());
    }
  }
}

TEST_F(GameAnalysisDataTest, AShownViewsPayloadIsBuiltButNotSent) {
  // The map comes back as the return value, and the check below confirms that the sink has seen
  // nothing.
  const EventMap payload = GameAnalysisData::ClickAndShowView("MAIN_VIEW");
  EXPECT_EQ(payload.Entries(), Expected(Base::WithWeapons, {{"viewName", "MAIN_VIEW"}}).Entries());
  EXPECT_THAT(sink->Records(), IsEmpty());
}

TEST_F(GameAnalysisDataTest, TheCommonTaggedArgumentsComeFromTheStore) {
  // lvId carries the stored level 11, one less than the LEVEL field of the map events. The coins
  // lose their fraction: 1250.5 becomes 1250.
  EXPECT_THAT(UmConfig::SetCommonParam(), ElementsAre("lvId@11", "failedTimes@2", "curGold@1250", "speedLv@1",
                                                      "fireLv@1", "totalFireValue@120", "life@3"));
  // Converting a float beyond the int range is undefined in C++, so the amount has to be limited
  // first. The result is the largest int, found at index 2 of the list.
  GD::CurCoin = 1e20f;  // past the int range
  EXPECT_EQ(UmConfig::SetCommonParam()[2], "curGold@2147483647");
}

TEST_F(GameAnalysisDataTest, WithoutASinkEventsGoNowhereAndChangeNothing) {
  // The sink the fixture pointed to may be gone after this, so the rest of the test looks at the
  // stored state alone.
  AnalyzeSdk::Instance().SetSink(nullptr);
  GD::TempWeaponID = 1;
  GameAnalysisData::TotalGameTime = 12;
  GameAnalysisData::SendStartBattle(0, 1, 1, 1);
  GameAnalysisData::SendEndBattle(false, 0.3f);
  GameAnalysisData::SendRetry(0.3f);
  AnalyzeSdk::Instance().OnEventByArgs(UmConfig::StartBattle, UmConfig::SetCommonParam());
  AnalyzeSdk::Instance().StartLevel("12");

  EXPECT_EQ(GD::CurCoin, 1250.5f);
  EXPECT_EQ(GD::FireSpeedLevel, 1);
  EXPECT_EQ(GD::CurLevel, 11);
  EXPECT_EQ(GD::TempWeaponID, 1);
  EXPECT_EQ(GameAnalysisData::TotalGameTime, 12);
  // The missing key shows that sending events did not write the coins to the saved preferences
  // either.
  EXPECT_FALSE(PlayerPrefs::HasKey("CurCoin"));
}

TEST_F(GameAnalysisDataTest, TheSdkHandsTaggedAndLevelEventsToTheSinkAsGiven) {
  AnalyzeSdk& sdk = AnalyzeSdk::Instance();
  sdk.OnEvent("Click");
  sdk.OnEventByLabel("Click", "tab");
  // Tagged arguments reach the sink in one piece, with the '@' still inside; splitting them is
  // left to the forwarder behind the sink interface.
  sdk.OnEventByArgs(UmConfig::BattleSuc, {"failedtimes@0", "lvId@3"});
  sdk.OnEventValue(UmConfig::GameBaseLoadTime, {UmConfig::GameBaseLoadTime_Type}, 812);
  sdk.StartLevel("4");
  sdk.FinishLevel("4");
  sdk.FailLevel("5");

  using Kind = RecordingAnalyticsSink::Kind;
  const auto& records = sink->Records();
  // An assertion that stops the test, because the checks below index up to record 6.
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[0].kind, Kind::Bare);
  EXPECT_EQ(records[1].label, "tab");
  EXPECT_THAT(records[2].args, ElementsAre("failedtimes@0", "lvId@3"));
  EXPECT_EQ(records[3].kind, Kind::TaggedValue);
  EXPECT_THAT(records[3].args, ElementsAre("type@加载"));
  EXPECT_EQ(records[3].value, 812);
  EXPECT_EQ(records[4].kind, Kind::LevelStart);
  EXPECT_EQ(records[5].kind, Kind::LevelFinish);
  EXPECT_EQ(records[6].kind, Kind::LevelFail);
  EXPECT_EQ(records[6].name, "5");
}

TEST_F(GameAnalysisDataTest, ABKeysAnswerEmptySoCallersKeepTheirDefaults) {
  AnalyzeSdk& sdk = AnalyzeSdk::Instance();
  for (const char* key : {GD::REVIVE_STATE_KEY, "", "unknown"}) EXPECT_EQ(sdk.GetABTestKey(key), "") << key;
  // The answer must be the same before and after Init, so callers can ask at any time and fall
  // back on their own default.
  sdk.Init();
  EXPECT_EQ(sdk.GetABTestKey(GD::REVIVE_STATE_KEY), "");
  EXPECT_EQ(sdk.SplitChar(), u'@');
}

}  // namespace
}  // namespace drovelGame::testing
