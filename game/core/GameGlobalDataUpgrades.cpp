// The upgrade rows, displayed values and prices, and the offline income of GameGlobalData.

#include "engine/core/Log.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/config/GameJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

namespace drovelGame {

namespace {

// The columns of one side weapon in WeaponLevel, with the factors of the same names.
struct WeaponColumns {
  double WeaponLevelStruct::*stat;
  double WeaponParamRateStruct::*statRate;
  std::string WeaponLevelStruct::*statCost;
  std::string WeaponLevelStruct::*power;
  double WeaponParamRateStruct::*powerRate;
  std::string WeaponLevelStruct::*powerCost;
};

using L = WeaponLevelStruct;
using R = WeaponParamRateStruct;

// Weapon ids 0..4; the thunder net (4) shows its net scale but is priced by its scale's cost.
constexpr std::array<WeaponColumns, 5> kWeaponColumns{{
    {&L::FireScale_1, &R::FireScale_1, &L::FireScaleCost_1, &L::FirePower_1, &R::FirePower_1, &L::FirePowerCost_1},
    {&L::FireDistance_2, &R::FireDistance_2, &L::FireDistanceCost_2, &L::FirePower_2, &R::FirePower_2,
     &L::FirePowerCost_2},
    {&L::FireWide_3, &R::FireWide_3, &L::FireWideCost_3, &L::FirePower_3, &R::FirePower_3, &L::FirePowerCost_3},
    {&L::FireScale_4, &R::FireScale_4, &L::FireScaleCost_4, &L::FirePower_4, &R::FirePower_4, &L::FirePowerCost_4},
    {&L::FireNetScale_5, &R::FireNetScale_5, &L::FireScaleCost_5, &L::FirePower_5, &R::FirePower_5,
     &L::FirePowerCost_5},
}};

const WeaponColumns* ColumnsOf(int weaponID) {
  if (weaponID < 0 || weaponID >= static_cast<int>(kWeaponColumns.size())) return nullptr;
  return &kWeaponColumns[static_cast<size_t>(weaponID)];
}

const WeaponParamRateStruct& ParamRate() { return GameJson::Instance().WeaponParamRateStruct[0]; }
const CoinCostRateStruct& CostRate() { return GameJson::Instance().CoinCostRateStruct[0]; }

// A double outside the float range would make the narrowing undefined; such a price stays the
// largest float, which no balance reaches.
float NarrowToFloat(double value) {
  if (std::isnan(value)) return 0.0f;
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

// An integral double held within the int range (NaN is 0).
int SaturateToInt(double integral) {
  if (std::isnan(integral)) return 0;
  if (integral >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (integral <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(integral);
}

// A unit string times a factor, the product taken in double and narrowed.
float Scaled(const std::string& units, double factor) {
  return NarrowToFloat(static_cast<double>(GameUtils::UnitToFloat(units)) * factor);
}

// The row at `level`; a level at or past the last row is first lowered to it.
template <typename T>
T ClampedRow(const ConfigTable<T>& table, int& level) {
  if (!table.empty() && level >= table.Count() - 1) level = table.Count() - 1;
  return table[level];
}

}  // namespace

FireSpeedStruct GameGlobalData::GetFireSpeedData() {
  return ClampedRow(GameJson::Instance().FireSpeedJson, FireSpeedLevel);
}

FirePowerStruct GameGlobalData::GetFirePowerData() {
  return ClampedRow(GameJson::Instance().FirePowerJson, FirePowerLevel);
}

CoinLevelStruct GameGlobalData::GetCoinLevelData(int level) {
  return ClampedRow(GameJson::Instance().CoinLevelJson, level);
}

WeaponStruct GameGlobalData::GetWeaponData() {
  const auto& table = GameJson::Instance().WeaponJson;
  if (WeaponID >= table.Count()) {
    engine::log::Error("GetWeaponData is erro: {}", WeaponID);
    return table[0];
  }
  return table[WeaponID < 0 ? 0 : WeaponID];
}

std::string GameGlobalData::GetFireSpeedTxt(const FireSpeedStruct& row) {
  return std::to_string(SaturateToInt(std::trunc(ParamRate().Count * row.Count)));
}

std::string GameGlobalData::GetFireTxt(const FirePowerStruct& row) {
  return GameUtils::FloatToUnit(Scaled(row.Power, ParamRate().Power));
}

float GameGlobalData::GetFireSpeedCost(const FireSpeedStruct& row) { return Scaled(row.Cost, CostRate().CostSpeed); }

float GameGlobalData::GetFireCost(const FirePowerStruct& row) { return Scaled(row.Cost, CostRate().CostFire); }

std::string GameGlobalData::GetWeaponScaleTxt(int weaponID, const WeaponLevelStruct& row) {
  const WeaponColumns* columns = ColumnsOf(weaponID);
  if (columns == nullptr) return "0";
  const double value = row.*columns->stat * ParamRate().*columns->statRate;
  // Up to 15 significant digits with a point whatever the locale; "1E+15" from 10^15 up.
  return std::isfinite(value) ? fmt::format("{:.15G}", value) : "0";
}

std::string GameGlobalData::GetWeaponFireTxt(int weaponID, const WeaponLevelStruct& row) {
  const WeaponColumns* columns = ColumnsOf(weaponID);
  if (columns == nullptr) return GameUtils::FloatToUnit(0.0f);
  return GameUtils::FloatToUnit(Scaled(row.*columns->power, ParamRate().*columns->powerRate));
}

float GameGlobalData::GetWeaponFireCostTxt(int weaponID, const WeaponLevelStruct& row) {
  const WeaponColumns* columns = ColumnsOf(weaponID);
  return columns == nullptr ? 0.0f : Scaled(row.*columns->powerCost, CostRate().WeaponCost);
}

float GameGlobalData::GetWeaponScaleCostTxt(int weaponID, const WeaponLevelStruct& row) {
  const WeaponColumns* columns = ColumnsOf(weaponID);
  return columns == nullptr ? 0.0f : Scaled(row.*columns->statCost, CostRate().WeaponCost);
}

std::string GameGlobalData::GetWeaponProp1Cost(int weaponID, int level) {
  return GameUtils::FloatToUnit(GetWeaponScaleCostTxt(weaponID, GameJson::Instance().WeaponLevelJson[level]));
}

float GameGlobalData::GetCoinValueCost(const CoinLevelStruct& row) {
  return Scaled(row.CoinCountCost, CostRate().CoinCountCost);
}

float GameGlobalData::GetOfflineValueCost(const CoinLevelStruct& row) {
  return Scaled(row.OffLineCost, CostRate().OffLineCost);
}

float GameGlobalData::GetCoinValueTxt(const CoinLevelStruct& row) {
  return NarrowToFloat(row.CoinCount * CostRate().CoinCount);
}

int GameGlobalData::GetOutOfflineGold(float value) {
  // A record in the future (the clock was set back) counts as no time away.
  const int64_t away = GetOutOfflineTime();
  const float seconds = away > 0 ? static_cast<float>(away) : 0.0f;
  // Single precision throughout; rint rounds halves to the even neighbour.
  return SaturateToInt(std::rint(std::ceil(seconds / 10.0f) * value));
}

int GameGlobalData::MaxGetOutOfflineGold(int num, float value) {
  const float cap = std::floor(static_cast<float>(OffLineTime / 10) * value);
  const int64_t total = static_cast<int64_t>(num) + GetOutOfflineGold(value);
  return SaturateToInt(static_cast<double>(std::min<int64_t>(total, SaturateToInt(cap))));
}

double GameGlobalData::GetOutputFire() {
  return static_cast<double>(GetFireSpeedData().Count) * GameUtils::UnitToFloat(GetFirePowerData().Power);
}

}  // namespace drovelGame
