/*
 * Overwrites the player's globals and the loaded config tables with presets. The RecordUnlimitCoin
 * mode takes a short path and returns, and any other mode gets the full test setup. The tables
 * must be loaded first, since their rows are edited in place.
 */
#include "game/screens/GameTest.h"

#include "game/core/ConfigTables.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameTestState.h"
#include "game/core/GameUtils.h"
#include "game/core/config/GameJson.h"

#include <algorithm>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

// Tool data: the first side weapons open from the first level, and pickups dropped often and
// evenly in the test levels.
constexpr int kTestWeaponRows = 6;
constexpr int kTestLevelDropChance = 50;

}  // namespace

void GameTest::Init() {
  GameJson& tables = GameJson::Instance();
  GD::CurCoin = GameUtils::UnitToFloat("10Y");
  if (GD::GameTest == GameTestState::RecordUnlimitCoin) {
    if (!tables.WeaponJson.empty()) {
      const int first = tables.WeaponJson[0].UnLockLevel;
      // Every weapon gets the first row's unlock level, so they all open together.
      for (WeaponStruct& weapon : tables.WeaponJson) weapon.UnLockLevel = first;
    }
    GD::CurLevel = kRecordLevel;
    GD::OpenWeaponCount = 5;
    GD::WeaponID = 0;
    return;
  }
  GD::CurLevel = kTestLevel;
  GD::OpenWeaponCount = 5;
  GD::WeaponID = 0;
  ConfigTables::Instance().InitTest();
  GD::FireSpeedLevel = 120;
  GD::FirePowerLevel = 50;
  // Even slots get 31 and odd ones 998, except slot 1, which the next line sets to 13.
  for (size_t i = 0; i < GD::WeaponLevels.size(); ++i) GD::WeaponLevels[i] = i % 2 == 0 ? 31 : 998;
  GD::WeaponLevels[1] = 13;
  GD::ShakeFlag = 0;
  const int weaponRows = std::min(kTestWeaponRows, tables.WeaponJson.Count());
  for (int i = 0; i < weaponRows; ++i) tables.WeaponJson[i].UnLockLevel = 0;
  int count = 0;
  for (int row = GD::CurLevel; row < tables.LevelJson.Count(); ++row, ++count) {
    LevelStruct& level = tables.LevelJson[row];
    // Types cycle from 1 to 6: the first row gets 1, the sixth 6 and the seventh 1 again.
    level.Type = count % 6 + 1;
    level.ItemsDropChance.assign(std::max<size_t>(level.ItemsDropChance.size(), 1), kTestLevelDropChance);
    // Integer division makes each of the eight weights 12, 96 in total; they are equal, which is
    // what keeps the drops even.
    level.ItemsDropWeight.assign(8, 100 / 8);
  }
  for (BarrierCombineStruct& combine : tables.BarrierCombineJson) {
    for (int& venom : combine.VenomIDs) {
      // Remainders 0, 1 and 2 move up by two within their group of five: 10 becomes 12 and 12
      // becomes 14, while 13 and 14 stay.
      if (venom % 5 <= 2) venom += 2;
    }
  }
}

}  // namespace drovelGame
