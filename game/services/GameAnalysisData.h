#pragma once

#include "game/services/EventMap.h"

#include <array>
#include <cstdint>
#include <string>

namespace drovelGame {

// The map events: each is built from the player's common fields in the store plus its own
// fields, and handed to AnalyzeSdk. Also keeps the clock of the current battle they report.
class GameAnalysisData {
 public:
  // Seconds of the current battle.
  static inline float TotalGameTime = 0;
  // Unscaled time at which the current stretch of play began.
  static inline float StartGameTime = 0;
  // A revive was used in this battle.
  static inline bool UseRetry = false;

  // Adds the stretch since StartGameTime to the battle and starts a new stretch now.
  static void AddTotalGameTime(const std::string& path = {});
  // Whole seconds of the battle, at most 600.
  static int GetTotalGameTime();

  // The player's common fields: with `needWeapon` first the side-weapon levels, then the main
  // gun, the coin upgrades, level, coins, failures and diamonds.
  static EventMap GetBase(bool needWeapon);

  // Sessions and levels.
  static void SendLoginStart(int newGuide);
  // `time` is the milliseconds from start-up to the first home screen.
  static void SendLoginSuc(int newGuide, int64_t time);
  static void SendStartBattle(int newGuide, int canUpdateMain, int canUpdateCoin, int canUpdateWeapon);
  // How many coin-value upgrades the coins would pay for; sent only from two upgrades up.
  static void CheckCoinLv();
  // The same for fire speed, sent only from six upgrades up.
  static void CheckSpeedLv();
  static void SendEndBattle(bool suc, float process);
  static void SendWeaponLv();
  // Sent only in the start-up component's test mode.
  static void SendCoinRate();
  static void SendRetry(float process);
  // `uses`: the ids of the first two boosters used in the level, 0 for none.
  static void UseItem(const std::array<int, 2>& uses);

  // Settings.
  static void SendSoundState(bool state);
  static void SendShakeState(int state);

  // Videos, coins and upgrades.
  static void SendShowVedio(const std::string& path);
  static void SendUpgrade(const std::string& path, bool ads, int weaponId);
  static void SendGetOffline(bool ads, int getGold);
  static void SendMaxWeapon(bool ads, int weaponId);
  static void GetGold(float coin, const std::string& path);
  static void CostGold(float coin, const std::string& path);
  static void ADSIsLoad(const std::string& path, bool isSuc);
  static void ShowInterstitial(const std::string& path);

  // Diamonds, boosters and draws.
  static void DiamondRelive(int times, float oldDiamond, int cost);
  static void DiamondExchange(int diamondNum, float oldDiamondNum, float gold, float oldGold);
  static void GotDiamondByVideo();
  static void ShowVideoDiamondStorage(int diamondNum);
  static void ShowVideoBuyDiamond(int diamondId, int showVedioTimes, int got);
  static void BuyItem(int needDiamond, int num, int itemId);
  static void DrawItem(const std::string& itemType, const std::string& AddNums);

  // Tasks, sharing and the rating prompt.
  static void FinishMission(int id);
  static void GetMissionReward(int id, bool multipleTimes);
  static void ShareClickEvent();
  static void ShareSuccessEvent();
  static void Share(const std::string& approach);
  static void ShareCallBack(bool isSuccess);
  static void ShareAndGotDiamond(int diamondNum, int64_t oldDiamond);
  // The rating prompt's answer: status 1 rated, 0 declined.
  static void UserEvaluation(int status, int stars, const std::string& text);

  static void SendPerformanceData(float fps, int64_t totalMemory);
  // The payload of a shown view. It is built for every view the view manager shows but goes to no
  // sink, so it is returned for whoever wants it.
  static EventMap ClickAndShowView(const std::string& viewName);
};

}  // namespace drovelGame
