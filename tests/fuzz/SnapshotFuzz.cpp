// The progress snapshot restore, which takes its text from outside the game.
#include "FuzzInput.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/ReloadDataManager.h"
#include "game/core/config/GameJson.h"

#include <vector>

using namespace drovelGame;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Tables of known sizes bound the levels a snapshot may name; the store lives in memory.
  GameJson& tables = GameJson::Instance();
  tables.LevelJson.Assign(std::vector<LevelStruct>(10));
  tables.FireSpeedJson.Assign(std::vector<FireSpeedStruct>(5));
  tables.FirePowerJson.Assign(std::vector<FirePowerStruct>(6));
  tables.WeaponLevelJson.Assign(std::vector<WeaponLevelStruct>(8));
  tables.CoinLevelJson.Assign(std::vector<CoinLevelStruct>(4));
  return QuietLog();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReloadDataManager::Instance().RecoveryData(FuzzText(data, size));
  ReloadDataManager::Instance().SetData();
  return 0;
}
