/*
 * Builds the game's analytics events as text fields and passes them to AnalyzeSdk. Most senders go
 * through SendWithBase, which takes a snapshot of the player's state with GetBase, adds the
 * event's own fields and sends the result at once. The values therefore reflect the store at the
 * moment of the call, so a caller's order of changing the store and reporting matters. Battle time
 * is the one thing accumulated here, in static fields that AddTotalGameTime advances and
 * SendEndBattle reads through GetTotalGameTime.
 */
#include "game/services/GameAnalysisData.h"

#include "engine/core/World.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/config/GameJson.h"
#include "game/services/AnalyticsText.h"
#include "game/services/AnalyzeSdk.h"

#include <algorithm>
#include <iterator>

namespace drovelGame {

namespace {

using GD = GameGlobalData;
using T = AnalyticsText;

constexpr float kMaxReportedBattleSeconds = 600;

// Seconds since start-up, unaffected by time scaling; reads 0 while there is no current world.
float UnscaledNow() {
  const engine::World* world = engine::World::Current();
  return world ? static_cast<float>(world->time().realtimeSinceStartup()) : 0.f;
}

void Send(const std::string& eventName, const EventMap& map) { AnalyzeSdk::Instance().FireBaseOnEvent(eventName, map); }

std::string Dps() { return T::Of(GD::GetOutputFire()); }

// "rate": how many times the coins pay for an upgrade costing `cost`, sent from `threshold` up.
// A free (or unreadable) price has no such rate, so nothing is sent for it.
void SendRate(const std::string& eventName, float cost, int threshold) {
  // Written as a negated comparison so that NaN is rejected together with zero and negative costs,
  // before the division below.
  if (!(cost > 0)) return;
  const double coins = GD::LongCoin();
  // With 1000 coins and a cost of 300, a threshold of 2 needs 600 and passes, while a threshold of
  // 6 needs 1800 and sends nothing.
  if (coins < static_cast<double>(threshold) * cost) return;
  EventMap map = GameAnalysisData::GetBase(true);
  map.Set("rate", T::Of(T::Truncate(coins / cost)));
  Send(eventName, map);
}

// A map event of the common fields (with the weapons) and the given fields.
void SendWithBase(const std::string& eventName, std::initializer_list<EventMap::Entry> fields) {
  EventMap map = GameAnalysisData::GetBase(true);
  // Fields go in after the common ones, so a field that reuses a common key would replace that
  // value in its original position. An empty list sends the common fields alone.
  for (const EventMap::Entry& field : fields) map.Set(field.first, field.second);
  Send(eventName, map);
}

}  // namespace

void GameAnalysisData::AddTotalGameTime(const std::string& path) {
  (void)path;
  const float now = UnscaledNow();
  // Moving the start to now keeps repeated calls from counting a stretch twice: with a start of
  // 100, calls at 130 and 150 add 30 and then 20. After a pause, StartGameTime has to be set anew,
  // or the pause is counted too.
  TotalGameTime += now - StartGameTime;
  StartGameTime = now;
}

int GameAnalysisData::GetTotalGameTime() {
  // The cap is tested before the conversion, so a huge total never reaches the cast to int. A
  // total of 754.2 reports 600 and 59.9 reports 59; NaN fails this test and is caught by the next
  // one.
  if (TotalGameTime > kMaxReportedBattleSeconds) return static_cast<int>(kMaxReportedBattleSeconds);
  // A clock read before the battle's start would leave the total negative or NaN; both report 0.
  if (!(TotalGameTime > 0)) return 0;
  return static_cast<int>(TotalGameTime);
}

EventMap GameAnalysisData::GetBase(bool needWeapon) {
  EventMap map;
  if (needWeapon) {
    const auto& levels = GD::WeaponLevels;
    // Two entries per weapon; the key carries the odd index, not the weapon's number.
    for (size_t i = 1; i < levels.size(); i += 2) {
      // With four levels stored, i is 1 and then 3, giving keys SECOND_WEAPON_1_ and
      // SECOND_WEAPON_3_ from the pairs (0, 1) and (2, 3). A last value without a partner is left
      // out.
      const std::string slot = std::to_string(i);
      map.Set("SECOND_WEAPON_" + slot + "_LEVEL", T::Of(levels[i - 1]));
      map.Set("SECOND_WEAPON_" + slot + "_FIRE", T::Of(levels[i]));
    }
  }
  map.Set("MAIN_WEAPON_LEVEL", T::Of(GD::FireSpeedLevel));
  map.Set("MAIN_WEAPON_FIRE", T::Of(GD::FirePowerLevel));
  map.Set("CoinCountLevel", T::Of(GD::CoinCountLevel));
  map.Set("CoinOffLineLevel", T::Of(GD::CoinOffLineLevel));
  // CurLevel counts from zero, so a stored 4 is reported as level 5; SendPerformanceData shifts it
  // the same way.
  map.Set("LEVEL", T::Of(GD::CurLevel + 1));
  map.Set("CUR_GOLD", T::Of(GD::LongCoin()));
  map.Set("FailCount", T::Of(GD::FailCount));
  map.Set("Diamond", T::Of(T::Truncate(GD::CurDiamond)));
  return map;
}

void GameAnalysisData::SendLoginStart(int newGuide) {
  // Carries NewGuide alone: unlike SendLoginSuc, this event reads nothing from the store.
  EventMap map;
  map.Set("NewGuide", T::Of(newGuide));
  Send("SessionStart", map);
}

void GameAnalysisData::SendLoginSuc(int newGuide, int64_t time) {
  SendWithBase("SessionStartSuc", {{"NewGuide", T::Of(newGuide)}, {"Time", T::Of(time)}});
}

void GameAnalysisData::SendStartBattle(int newGuide, int canUpdateMain, int canUpdateCoin, int canUpdateWeapon) {
  SendWithBase("LevelStart", {{"NewGuide", T::Of(newGuide)},
                              {"CanUpateMain", T::Of(canUpdateMain)},
                              {"CanUpateCoin", T::Of(canUpdateCoin)},
                              {"CanUpateWeapon", T::Of(canUpdateWeapon)}});
  // One battle start can produce up to three events, since each check sends its own when the coins
  // reach its threshold.
  CheckCoinLv();
  CheckSpeedLv();
}

void GameAnalysisData::CheckCoinLv() {
  const CoinLevelStruct row = GD::GetCoinLevelData(GD::CoinCountLevel);
  SendRate("CheckCoinLv", GameUtils::UnitToFloat(row.CoinCountCost), 2);
}

void GameAnalysisData::CheckSpeedLv() {
  // The row is clamped here rather than through the store's lookup, which would also lower the
  // stored level in memory: reporting must not change the game.
  const auto& table = GameJson::Instance().FireSpeedJson;
  // A level past the table uses the last row: with 50 rows, level 60 reads row 49.
  const int level = std::min(GD::FireSpeedLevel, table.Count() - 1);
  SendRate("CheckSpeedLv", GameUtils::UnitToFloat(table[level].Cost), 6);
}

void GameAnalysisData::SendEndBattle(bool suc, float process) {
  // Leaves the side-weapon levels out, because SendWeaponLv reports them below in an event of its
  // own.
  EventMap map = GetBase(false);
  map.Set("SUCCESS", T::Of(suc));
  map.Set("SCORE", T::Of(GD::HitCountHp));
  map.Set("DPS", Dps());
  // Counts time only up to the last AddTotalGameTime call, so the final stretch has to be added
  // before this event is sent.
  map.Set("VALUE", T::Of(GetTotalGameTime()));
  map.Set("PROCESS", T::Progress(process));
  map.Set("UseRetry", T::Digit(UseRetry));
  // A TempWeaponID of -1 means that no such weapon is in use; any other id sets the flag.
  map.Set("MaxWeapon", T::Digit(GD::TempWeaponID != -1));
  map.Set("GOTCOIN", T::Of(GD::CurGetCoin));
  Send("LevelEnd", map);
  SendWeaponLv();
  SendCoinRate();
}

void GameAnalysisData::SendWeaponLv() { Send("LevelEndForWeaponLv", GetBase(true)); }

void GameAnalysisData::SendCoinRate() {
  if (!GD::IsGameManagerTest) return;
  SendWithBase("CoinCountRate", {{"CoinRate", GD::GotCoinInGame()}, {"gaid", GD::GetGaid()}});
}

void GameAnalysisData::SendRetry(float process) {
  SendWithBase("Retry", {{"PROCESS", T::Progress(process)}, {"SCORE", T::Of(GD::HitCountHp)}, {"DPS", Dps()}});
}

void GameAnalysisData::UseItem(const std::array<int, 2>& uses) {
  // One used booster is enough to send: ids (0, 7) give item0 as 0 and item1 as 7, while (0, 0)
  // sends nothing.
  if (std::size(uses) < 2 || (uses[0] == 0 && uses[1] == 0)) return;
  EventMap map = GetBase(true);
  for (size_t slot = 0; slot < std::size(uses); ++slot) {
    map.Set("item" + std::to_string(slot), T::Of(uses[slot]));
  }
  Send("UseItem", map);
}

void GameAnalysisData::SendSoundState(bool state) {
  EventMap map;
  map.Set("Sound", T::Of(state));
  Send("SoundState", map);
}

void GameAnalysisData::SendShakeState(int state) {
  EventMap map;
  map.Set("Shake", T::Of(state));
  Send("ShakeState", map);
}

void GameAnalysisData::SendShowVedio(const std::string& path) { SendWithBase("ShowVedio", {{"Path", path}}); }

void GameAnalysisData::SendUpgrade(const std::string& path, bool ads, int weaponId) {
  // ADS goes through Digit here but through Of in SendGetOffline and SendMaxWeapon, so do not
  // assume one text form across these events.
  SendWithBase("Upgrade", {{"Path", path}, {"ADS", T::Digit(ads)}, {"WEAPONID", T::Of(weaponId)}});
}

void GameAnalysisData::SendGetOffline(bool ads, int getGold) {
  SendWithBase("GetOffline", {{"ADS", T::Of(ads)}, {"GETGOLD", T::Of(getGold)}});
}

void GameAnalysisData::SendMaxWeapon(bool ads, int weaponId) {
  SendWithBase("MaxWeapon", {{"ADS", T::Of(ads)}, {"WEAPONID", T::Of(weaponId)}});
}

void GameAnalysisData::GetGold(float coin, const std::string& path) {
  SendWithBase("GetGold", {{"GetCoin", T::Of(coin)}, {"GetPath", path}});
}

void GameAnalysisData::CostGold(float coin, const std::string& path) {
  SendWithBase("CostGold", {{"CostCoin", T::Of(coin)}, {"CosPath", path}});
}

void GameAnalysisData::ADSIsLoad(const std::string& path, bool isSuc) {
  SendWithBase("ADSIsLoad", {{"Path", path}, {"IsSuc", T::Digit(isSuc)}});
}

void GameAnalysisData::ShowInterstitial(const std::string& path) {
  // The count is read from the store now, so it includes the present show only if the caller has
  // already counted it.
  SendWithBase("ShowInner", {{"Path", path}, {"ShowVideoTimes", T::Of(GD::ShowVideoTimes)}});
}

void GameAnalysisData::DiamondRelive(int times, float oldDiamond, int cost) {
  // The common field Diamond holds the balance at the time of this call, while OldDiamond is the
  // caller's figure. They show the balance before and after only if the cost has been taken by
  // then.
  SendWithBase("DiamondRelive",
               {{"ReliveTimes", T::Of(times)}, {"OldDiamond", T::Of(oldDiamond)}, {"Cost", T::Of(cost)}});
}

void GameAnalysisData::DiamondExchange(int diamondNum, float oldDiamondNum, float gold, float oldGold) {
  // As with the revive, CUR_GOLD and Diamond come from the store now, next to the old amounts that
  // the caller passes.
  SendWithBase("DiamondExchange", {{"DiamondNum", T::Of(diamondNum)},
                                   {"OldDiamondNum", T::Of(oldDiamondNum)},
                                   {"Gold", T::Of(gold)},
                                   {"OldGold", T::Of(oldGold)}});
}

void GameAnalysisData::GotDiamondByVideo() { SendWithBase("GotDiamondByVideo", {}); }

void GameAnalysisData::ShowVideoDiamondStorage(int diamondNum) {
  SendWithBase("ShowVideoDiamondStorage", {{"DiamondNum", T::Of(diamondNum)}});
}

void GameAnalysisData::ShowVideoBuyDiamond(int diamondId, int showVedioTimes, int got) {
  SendWithBase("ShowVideoBuyDiamond",
               {{"diamondId", T::Of(diamondId)}, {"showVedioTimes", T::Of(showVedioTimes)}, {"got", T::Of(got)}});
}

void GameAnalysisData::BuyItem(int needDiamond, int num, int itemId) {
  SendWithBase("BuyItem", {{"NeedDiamond", T::Of(needDiamond)}, {"Num", T::Of(num)}, {"ItemId", T::Of(itemId)}});
}

void GameAnalysisData::DrawItem(const std::string& itemType, const std::string& AddNums) {
  SendWithBase("DrawItem", {{"itemType", itemType}, {"AddNums", AddNums}});
}

void GameAnalysisData::FinishMission(int id) { SendWithBase("NewFinishMission", {{"MissionId", T::Of(id)}}); }

void GameAnalysisData::GetMissionReward(int id, bool multipleTimes) {
  SendWithBase("NewGetMission", {{"MissionId", T::Of(id)}, {"MultipleTimes", T::Of(multipleTimes)}});
}

void GameAnalysisData::ShareClickEvent() { SendWithBase("ShareClickEvent", {}); }

void GameAnalysisData::ShareSuccessEvent() { SendWithBase("ShareSuccessEvent", {}); }

void GameAnalysisData::Share(const std::string& approach) { SendWithBase("ShareApproach", {{"Approach", approach}}); }

void GameAnalysisData::ShareCallBack(bool isSuccess) {
  // Reports either outcome under its own event name, apart from ShareSuccessEvent, which carries
  // no outcome field.
  SendWithBase("ShareCallBack", {{"IsSuccess", T::Of(isSuccess)}});
}

void GameAnalysisData::ShareAndGotDiamond(int diamondNum, int64_t oldDiamond) {
  SendWithBase("ShareAndGotDiamond", {{"DiamondNum", T::Of(diamondNum)}, {"OldDiamond", T::Of(oldDiamond)}});
}

void GameAnalysisData::UserEvaluation(int status, int stars, const std::string& text) {
  SendWithBase("UserEvaluationNew", {{"Status", T::Of(status)}, {"StarLevel", T::Of(stars)}, {"Content", text}});
}

void GameAnalysisData::SendPerformanceData(float fps, int64_t totalMemory) {
  EventMap map;
  map.Set("TotalMemory", T::Of(totalMemory));
  map.Set("fps", T::Of(fps));
  map.Set("level", T::Of(GD::CurLevel + 1));
  // This is the time since start-up with a unit suffix, not the battle's time, and it is not
  // capped.
  map.Set("time", T::Of(UnscaledNow()) + "s");
  Send("PerformanceData", map);
}

EventMap GameAnalysisData::ClickAndShowView(const std::string& viewName) {
  // Only builds the payload; nothing is sent from here.
  EventMap map = GetBase(true);
  map.Set("viewName", viewName);
  return map;
}

}  // namespace drovelGame
