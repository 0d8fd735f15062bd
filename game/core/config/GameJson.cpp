/*
 * Fills the config tables from JSON text resources and reports the first failure as a message.
 * Load passes one result through a fixed list of LoadInto calls; each reads its table through
 * GetJson and RecordReader, and does nothing once the result has failed. Init adds the rule check
 * in debug builds and logs the error, while InitTest loads its single table on its own. All of it
 * works on the tables of one GameJson object, normally the one Instance returns.
 */
#include "game/core/config/GameJson.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/config/ConfigValidator.h"
#include "game/core/config/RecordReader.h"

#include <fmt/format.h>

namespace drovelGame {
namespace {

ConfigLoadResult Failure(std::string_view table, std::string_view what) {
  return {false, fmt::format("config table {}: {}", table, what)};
}

}  // namespace

GameJson& GameJson::Instance() {
  static GameJson instance;
  return instance;
}

// Parses into a local vector and moves it to rows only on success, so a file that breaks off
// halfway leaves the caller's rows as they were.
template <typename T>
ConfigLoadResult GameJson::GetJson(std::string_view name, std::vector<T>& rows) {
  const std::string path = "GameJson/" + std::string(name);
  const auto text = engine::Resources::LoadText(path);
  if (!text) return Failure(name, fmt::format("the resource {} is missing", path));

  std::vector<T> records;
  RecordReader<T> reader(records);
  if (!reader.Read(*text)) return Failure(name, reader.Error());
  rows = std::move(records);
  return {};
}

// The check on entry lets Load be a plain list without a test after each table. If Coin fails,
// Level, FireSpeed and FirePower keep their new rows, while Coin and the tables after it are not
// touched.
template <typename T>
void GameJson::LoadInto(ConfigTable<T>& table, ConfigLoadResult& result) {
  if (!result) return;
  std::vector<T> rows;
  result = GetJson(table.Name(), rows);
  if (result) table.Assign(std::move(rows));
}

ConfigLoadResult GameJson::Load() {
  ConfigLoadResult result;
  LoadInto(LevelJson, result);
  LoadInto(FireSpeedJson, result);
  LoadInto(FirePowerJson, result);
  LoadInto(CoinJson, result);
  LoadInto(VenomJson, result);
  LoadInto(WeaponJson, result);
  LoadInto(WeaponLevelJson, result);
  LoadInto(CommonJson, result);
  LoadInto(CoinLevelJson, result);
  LoadInto(BossLevelJson, result);
  LoadInto(BarrierCombineJson, result);
  LoadInto(LuckyDrawJson, result);
  LoadInto(BattleItemJson, result);
  LoadInto(LanguageJson, result);
  LoadInto(WeaponParamRateStruct, result);
  LoadInto(CoinCostRateStruct, result);
  LoadInto(NpcLevelStruct, result);
  return result;
}

ConfigLoadResult GameJson::Init() {
  ConfigLoadResult result = Load();
#ifndef NDEBUG
  // Debug builds refuse data that would hang or break the battle (see ConfigValidator).
  if (result) result = CheckRules();
#endif
  if (!result) engine::log::Error("{}", result.error);
  return result;
}

ConfigLoadResult GameJson::InitTest() {
  ConfigLoadResult result;
  LoadInto(TestWeaponJson, result);
  if (!result) engine::log::Error("{}", result.error);
  return result;
}

// Gathers every broken rule into one message, a count followed by one indented line per problem.
// The tables stay loaded when this fails; only the result tells the caller.
ConfigLoadResult GameJson::CheckRules() const {
  const std::vector<ConfigProblem> problems = ConfigValidator::Check(*this);
  if (problems.empty()) return {};
  std::string text = fmt::format("config data breaks {} rule(s):", problems.size());
  for (const ConfigProblem& problem : problems) text += "\n  " + problem.Text();
  return {false, text};
}

// Also empties TestWeaponJson, which Load does not fill. A table added to the class needs its own
// line here as well as in Load.
void GameJson::Reset() {
  LevelJson.Clear();
  FireSpeedJson.Clear();
  FirePowerJson.Clear();
  CoinJson.Clear();
  VenomJson.Clear();
  WeaponJson.Clear();
  WeaponLevelJson.Clear();
  CommonJson.Clear();
  CoinLevelJson.Clear();
  BossLevelJson.Clear();
  BarrierCombineJson.Clear();
  LuckyDrawJson.Clear();
  BattleItemJson.Clear();
  LanguageJson.Clear();
  WeaponParamRateStruct.Clear();
  CoinCostRateStruct.Clear();
  NpcLevelStruct.Clear();
  TestWeaponJson.Clear();
}

// Qualified in full: inside GameJson three fields share their record type's name.
#define DROVEL_GET_JSON(T) \
  template ConfigLoadResult GameJson::GetJson<::drovelGame::T>(std::string_view, std::vector<::drovelGame::T>&);
// GetJson's body is visible only in this source file, so other files can link only to the record
// types instantiated here. A new record type that is read from elsewhere needs its own line.
DROVEL_GET_JSON(LevelStruct)
DROVEL_GET_JSON(FireSpeedStruct)
DROVEL_GET_JSON(FirePowerStruct)
DROVEL_GET_JSON(CoinStruct)
DROVEL_GET_JSON(VenomStruct)
DROVEL_GET_JSON(WeaponStruct)
DROVEL_GET_JSON(WeaponLevelStruct)
DROVEL_GET_JSON(CommonStruct)
DROVEL_GET_JSON(CoinLevelStruct)
DROVEL_GET_JSON(BossLevelStruct)
DROVEL_GET_JSON(BarrierCombineStruct)
DROVEL_GET_JSON(LuckyDrawStruct)
DROVEL_GET_JSON(BattleItemStruct)
DROVEL_GET_JSON(LanguageStruct)
DROVEL_GET_JSON(WeaponParamRateStruct)
DROVEL_GET_JSON(CoinCostRateStruct)
DROVEL_GET_JSON(NpcLevelStruct)
DROVEL_GET_JSON(TestWeaponStruct)
#undef DROVEL_GET_JSON

}  // namespace drovelGame
