#pragma once

#include <cstdint>
#include <string>

namespace drovelGame {

// The analytics map events and the battle clock they report.
class GameAnalysisData {
 public:
  // Seconds of the current battle.
  static inline float TotalGameTime = 0;
  // Unscaled time at which the current stretch of play began.
  static inline float StartGameTime = 0;
  // A revive was used in this battle.
  static inline bool UseRetry = false;

  static void AddTotalGameTime(const std::string& path = {}) { (void)path; }
  static void SendLoginSuc(int newGuide, int64_t time) {
    (void)newGuide;
    (void)time;
  }
  static void SendStartBattle(int newGuide, int canUpdateMain, int canUpdateCoin, int canUpdateWeapon) {
    (void)newGuide;
    (void)canUpdateMain;
    (void)canUpdateCoin;
    (void)canUpdateWeapon;
  }
  static void SendEndBattle(bool suc, float process) {
    (void)suc;
    (void)process;
  }
  static void SendRetry(float process) { (void)process; }
  static void UseItem() {}
  static void DiamondRelive(int times, float oldDiamond, int cost) {
    (void)times;
    (void)oldDiamond;
    (void)cost;
  }
  static void DiamondExchange(int diamondNum, float oldDiamondNum, float gold, float oldGold) {
    (void)diamondNum;
    (void)oldDiamondNum;
    (void)gold;
    (void)oldGold;
  }
  static void GotDiamondByVideo() {}
  static void ShareAndGotDiamond(int diamondNum, int64_t oldDiamond) {
    (void)diamondNum;
    (void)oldDiamond;
  }
  static void ShowVideoDiamondStorage(int diamondNum) { (void)diamondNum; }
  // The rating prompt's answer: status 1 rated, 0 declined.
  static void UserEvaluation(int status, int stars, const std::string& text) {
    (void)status;
    (void)stars;
    (void)text;
  }
};

}  // namespace drovelGame
