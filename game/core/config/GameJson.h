#pragma once

#include "game/core/config/ConfigRecords.h"
#include "game/core/config/ConfigTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace drovelGame {

// Outcome of loading config tables; on failure the message names the table and the JSON error.
struct ConfigLoadResult {
  bool ok = true;
  std::string error;

  explicit operator bool() const { return ok; }
};

// The game's config tables: JSON arrays of records under "GameJson/<table>", loaded once at
// start-up and then read by row index. The tables are only changed in memory by the debug
// presets and the max-level weapon trial.
class GameJson {
 public:
  static constexpr const char* JSON_LEVEL = "Level";
  static constexpr const char* JSON_FIRESPEED = "FireSpeed";
  static constexpr const char* JSON_FIREPOWER = "FirePower";
  static constexpr const char* JSON_COIN = "Coin";
  static constexpr const char* JSON_VENOM = "Venom";
  static constexpr const char* JSON_WEAPON = "Weapon";
  static constexpr const char* JSON_WEAPONLEVEL = "WeaponLevel";
  static constexpr const char* JSOM_COMMON = "Common";
  static constexpr const char* JSON_COINLEVEL = "CoinLevel";
  static constexpr const char* JSON_BOSS = "BossLevel";
  static constexpr const char* JSON_BARRIER_COMBINE = "BarrierCombine";
  static constexpr const char* JSON_LUCKYDRAW = "LuckyDraw";
  static constexpr const char* JSON_BATTLE_ITEM = "BattleItem";
  static constexpr const char* JSON_Language = "Language";
  static constexpr const char* JSON_WeaponParamRate = "WeaponParamRate";
  static constexpr const char* JSON_CoinCostRate = "CoinCostRate";
  static constexpr const char* JSON_NPC = "NpcLevel";
  static constexpr const char* JSON_TEST = "TestWeapon";
  // Names a table that is never loaded.
  static constexpr const char* JSON_BARRIERS = "BarrierConfig";

  static GameJson& Instance();

  // Loads the seventeen tables in start-up order; debug builds then check the rules of the data
  // (ConfigValidator). The first failure stops the loading and is logged and returned.
  ConfigLoadResult Init();
  // Loads TestWeapon, read only in test mode.
  ConfigLoadResult InitTest();
  // Init without the check of the data's rules.
  ConfigLoadResult Load();
  // Empties every table, so that tests start from nothing.
  void Reset();

  // Reads the text resource "GameJson/<name>" as a JSON array of records of T into rows.
  template <typename T>
  static ConfigLoadResult GetJson(std::string_view name, std::vector<T>& rows);

  ConfigTable<LevelStruct> LevelJson{JSON_LEVEL};
  ConfigTable<FireSpeedStruct> FireSpeedJson{JSON_FIRESPEED};
  ConfigTable<FirePowerStruct> FirePowerJson{JSON_FIREPOWER};
  ConfigTable<CoinStruct> CoinJson{JSON_COIN};
  ConfigTable<VenomStruct> VenomJson{JSON_VENOM};
  ConfigTable<WeaponStruct> WeaponJson{JSON_WEAPON};
  ConfigTable<WeaponLevelStruct> WeaponLevelJson{JSON_WEAPONLEVEL};
  ConfigTable<CommonStruct> CommonJson{JSOM_COMMON};
  ConfigTable<CoinLevelStruct> CoinLevelJson{JSON_COINLEVEL};
  ConfigTable<BossLevelStruct> BossLevelJson{JSON_BOSS};
  ConfigTable<BarrierCombineStruct> BarrierCombineJson{JSON_BARRIER_COMBINE};
  ConfigTable<LuckyDrawStruct> LuckyDrawJson{JSON_LUCKYDRAW};
  ConfigTable<BattleItemStruct> BattleItemJson{JSON_BATTLE_ITEM};
  ConfigTable<LanguageStruct> LanguageJson{JSON_Language};
  // These three fields carry their record type's name, as the tables' readers know them; the
  // types are therefore named in full inside this class.
  ConfigTable<::drovelGame::WeaponParamRateStruct> WeaponParamRateStruct{JSON_WeaponParamRate};
  ConfigTable<::drovelGame::CoinCostRateStruct> CoinCostRateStruct{JSON_CoinCostRate};
  ConfigTable<::drovelGame::NpcLevelStruct> NpcLevelStruct{JSON_NPC};
  ConfigTable<TestWeaponStruct> TestWeaponJson{JSON_TEST};

  // Copyable so that tests can check altered copies of the loaded tables.
  GameJson(const GameJson&) = default;
  GameJson& operator=(const GameJson&) = default;

 private:
  GameJson() = default;

  template <typename T>
  static void LoadInto(ConfigTable<T>& table, ConfigLoadResult& result);
  ConfigLoadResult CheckRules() const;
};

}  // namespace drovelGame
