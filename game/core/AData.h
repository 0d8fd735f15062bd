#pragma once

#include <array>
#include <string>

namespace drovelGame {

// The progress snapshot: the player's level, currencies and upgrade levels, written as a JSON
// object whose member names are the field names, in this order.
struct AData {
  int lv = 0;                 // CurLevel
  std::string coin = "0";     // CurCoin as a unit string
  std::string diamond = "0";  // CurDiamond as a unit string
  int mainSpeedLv = 0;        // FireSpeedLevel
  int mainFireLv = 0;         // FirePowerLevel
  int weapon1_1 = 0;          // WeaponLevels[0] to [9]: two stats per side weapon
  int weapon1_2 = 0;
  int weapon2_1 = 0;
  int weapon2_2 = 0;
  int weapon3_1 = 0;
  int weapon3_2 = 0;
  int weapon4_1 = 0;
  int weapon4_2 = 0;
  int weapon5_1 = 0;
  int weapon5_2 = 0;
  int coinLv = 0;         // CoinCountLevel
  int offlinecoinlv = 0;  // CoinOffLineLevel
  int weaponID = -1;
  int openWeaponCount = 0;

  // The weapon fields in the order of GameGlobalData::WeaponLevels.
  static constexpr std::array<int AData::*, 10> WeaponLevelFields{
      &AData::weapon1_1, &AData::weapon1_2, &AData::weapon2_1, &AData::weapon2_2, &AData::weapon3_1,
      &AData::weapon3_2, &AData::weapon4_1, &AData::weapon4_2, &AData::weapon5_1, &AData::weapon5_2};

  template <typename V>
  void Visit(V& v) {
    v("lv", lv);
    v("coin", coin);
    v("diamond", diamond);
    v("mainSpeedLv", mainSpeedLv);
    v("mainFireLv", mainFireLv);
    v("weapon1_1", weapon1_1);
    v("weapon1_2", weapon1_2);
    v("weapon2_1", weapon2_1);
    v("weapon2_2", weapon2_2);
    v("weapon3_1", weapon3_1);
    v("weapon3_2", weapon3_2);
    v("weapon4_1", weapon4_1);
    v("weapon4_2", weapon4_2);
    v("weapon5_1", weapon5_1);
    v("weapon5_2", weapon5_2);
    v("coinLv", coinLv);
    v("offlinecoinlv", offlinecoinlv);
    v("weaponID", weaponID);
    v("openWeaponCount", openWeaponCount);
  }
};

}  // namespace drovelGame
