#pragma once

#include "game/core/config/GameJson.h"
#include "game/screens/PropertyProxy.h"

#include <string>
#include <vector>

namespace drovelGame::testing {

// Three rows per upgrade table, prices that tell the upgrades apart (fire speed 100, 200, 300; fire
// power 1234.5, 2000, 3000; coin value 1234.5; offline 400; first weapon stat 500.5 + level, second
// 600 + level), five side weapons of two stats with caps {3, 3}, unlocked at levels 5, 10, 20, 40
// and 60, a trial chance of 10 and a boss level at 7.
inline void UseUpgradeTables() {
  GameJson& tables = GameJson::Instance();
  tables.FireSpeedJson.Assign({{10, "100"}, {20, "200"}, {30, "300"}});
  tables.FirePowerJson.Assign({{"5", "1234.5"}, {"6", "2000"}, {"7", "3000"}});
  tables.CoinCostRateStruct.Assign({{1, 1, 1, 1, 1, 1}});
  tables.WeaponParamRateStruct.Assign({WeaponParamRateStruct{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}});
  CoinLevelStruct coin;
  coin.CoinCountCost = "1234.5";
  coin.OffLineCost = "400";
  tables.CoinLevelJson.Assign({coin, coin, coin});
  std::vector<WeaponStruct> weapons(5);
  const int unlock[] = {5, 10, 20, 40, 60};
  for (int id = 0; id < 5; ++id) {
    weapons[id].ID = std::to_string(id);
    weapons[id].UnLockLevel = unlock[id];
    weapons[id].LevelMax = {3, 3};
    weapons[id].ImageName = "weapon_" + std::to_string(id + 1);
  }
  tables.WeaponJson.Assign(weapons);
  std::vector<WeaponLevelStruct> levels(3);
  for (int n = 0; n < 3; ++n) {
    levels[n].FireScaleCost_1 = std::to_string(500 + n) + ".5";
    levels[n].FirePowerCost_1 = std::to_string(600 + n);
  }
  tables.WeaponLevelJson.Assign(levels);
  tables.CommonJson.Assign({{10}, {30}});
  std::vector<LevelStruct> rows(10);
  rows[7].Type = PropertyProxy::BOSS_LEVEL_TYPE;
  tables.LevelJson.Assign(rows);
}

}  // namespace drovelGame::testing
