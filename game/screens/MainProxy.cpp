/*
 * Carries out the six upgrades, which form three tabs of two rows. A record with the price and the
 * level setter is built from the current level; then either coins are charged or the standing free
 * offer is used up, and a performing method per tab plays the feedback, raises the level, notifies
 * and reports. The record has to be built before the level rises, since its price depends on that
 * level. Balance, levels and offer live in GameGlobalData; the proxy itself holds just the effect
 * and the place where coin upgrades show it.
 */
#include "game/screens/MainProxy.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/effects/UpGradeEffect.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/AudioManager.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/config/GameJson.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/GameAnalysisData.h"
#include "game/services/UmConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

constexpr const char* kUpgradeSound = "levelGrade";
constexpr int kWeaponCount = 5;  // the side weapons the upgrade tables have columns for

// What an upgrade reports: its event and type, and what a video-paid one adds.
struct Report {
  const char* event;
  const char* type;
  const char* videoType;
  const char* videoTag;
  const char* name;
  bool isWeapon;
};

// Offline income leaves the switch and uses the return at the end, which also gives the function a
// result for a value outside the enum.
Report ReportOf(Property property) {
  switch (property) {
    case Property::FireSpeed:
      return {UmConfig::Grownup,
              UmConfig::Grownup_FireSpeed,
              UmConfig::ADSVideoReward_FireSpeedUpgrade,
              "levelup_main_1",
              "FireSpeed",
              false};
    case Property::FirePower:
      return {UmConfig::Grownup,
              UmConfig::Grownup_FirePower,
              UmConfig::ADSVideoReward_FirePowerUpgrade,
              "levelup_main_2",
              "FirePower",
              false};
    case Property::WeaponProperty_1:
      return {UmConfig::GrownupWeapon,
              UmConfig::GrownupWeapon_FireSpeed,
              UmConfig::ADSVideoReward_WeaponSpeedUpgrade,
              "weaponlevelup1",
              "FireSpeed",
              true};
    case Property::WeaponProperty_2:
      return {UmConfig::GrownupWeapon,
              UmConfig::GrownupWeapon_FirePower,
              UmConfig::ADSVideoReward_WeaponFireUpgrade,
              "weaponlevelup2",
              "FirePower",
              true};
    case Property::Gold:
      return {
          UmConfig::Grownup, UmConfig::Grownup_Gold, UmConfig::ADSVideoReward_GoldUpgrade, "goldup1", "Gold", false};
    case Property::OffLine:
      break;
  }
  return {UmConfig::Grownup,
          UmConfig::Grownup_Offline,
          UmConfig::ADSVideoReward_OfflineUpgrade,
          "goldup2",
          "OffLine",
          false};
}

// Argument order is common parameters, weapon id for side weapons only, upgrade type, then cost.
// An upgrade by video sends a second event on top of this one, not in its place.
void SendUpgradeReport(Property property, float cost, bool byVideo) {
  const Report report = ReportOf(property);
  AnalyzeSdk& analytics = AnalyzeSdk::Instance();
  std::vector<std::string> args = UmConfig::SetCommonParam();
  if (report.isWeapon) args.push_back(fmt::format(fmt::runtime(UmConfig::GrownupWeapon_Id), GD::WeaponID));
  args.push_back(report.type);
  args.push_back(fmt::format(fmt::runtime(UmConfig::Grownup_FireSpeed_Cost), cost));
  analytics.OnEventByArgs(report.event, args);
  if (byVideo) {
    std::vector<std::string> video = UmConfig::SetCommonParam();
    video.push_back(report.videoType);
    analytics.OnEventByArgs(UmConfig::ADSVideoReward, video);
    GameAnalysisData::SendShowVedio(report.videoTag);
  }
  // Side weapons are reported from 1 (WeaponID 0 becomes 1), which leaves 0 to mean that no side
  // weapon was upgraded.
  GameAnalysisData::SendUpgrade(report.name, byVideo, report.isWeapon ? GD::WeaponID + 1 : 0);
}

// Callers check this first because the three mappings below treat anything but 1 as row 0: a type
// of 7 would otherwise count as fire speed.
bool IsRow(int type) { return type == 0 || type == 1; }

Property MainProperty(int type) { return type == 1 ? Property::FirePower : Property::FireSpeed; }
Property WeaponProperty(int type) { return type == 1 ? Property::WeaponProperty_2 : Property::WeaponProperty_1; }
Property CoinProperty(int type) { return type == 1 ? Property::OffLine : Property::Gold; }

void Send(const char* name) { ApplicationFacade::Instance().SendNotification(name); }

}  // namespace

MainProxy::MainProxy() : Proxy(Proxys::MAIN), _upgradeEff(std::make_unique<UpGradeEffect>()) {}

MainProxy::~MainProxy() = default;

// ---- records ----

UpGradeVO MainProxy::GetMainUpGradeVO(int type) {
  // For a type other than 0 or 1 the record keeps cost 0 and no setter.
  UpGradeVO vo;
  vo.weaponIndex = type;
  if (type == 1) {
    // The price goes through its unit text and back, so the amount compared and charged is the
    // rounded one the text stands for.
    vo.cost = GameUtils::UnitToFloat(GameUtils::FloatToUnit(GD::GetFireCost(GD::GetFirePowerData())));
    vo.onUpGrade = &GD::SetFirePower;
  } else if (type == 0) {
    vo.cost = GameUtils::UnitToFloat(GameUtils::FloatToUnit(GD::GetFireSpeedCost(GD::GetFireSpeedData())));
    vo.onUpGrade = &GD::SetFireSpeed;
  }
  return vo;
}

UpGradeVO MainProxy::WeaponUpgrade(int type) {
  UpGradeVO vo;
  vo.weaponIndex = type;
  const int id = GD::WeaponID;
  // Without a valid weapon the record costs 0, which any balance of zero or more would cover;
  // WeaponUpGradeByCoin therefore checks the weapon itself before charging.
  if (!IsWeapon(id)) return vo;
  // The level is looked up under twice the weapon id, so weapon 3 asks with 6, and the row is
  // passed separately.
  const WeaponLevelStruct row = WeaponLevelRow(GD::GetWeaponLevel(id * 2, type));
  vo.cost = type != 0 ? GD::GetWeaponFireCostTxt(id, row) : GD::GetWeaponScaleCostTxt(id, row);
  return vo;
}

UpGradeVO MainProxy::CoinUpGrade(int type) {
  UpGradeVO vo;
  vo.weaponIndex = type;
  if (type == 1) {
    vo.cost = GD::GetOfflineValueCost(GD::GetCoinLevelData(GD::CoinOffLineLevel));
    vo.onUpGrade = &GD::SetCoinOffLineLevel;
  } else if (type == 0) {
    vo.cost = GD::GetCoinValueCost(GD::GetCoinLevelData(GD::CoinCountLevel));
    vo.onUpGrade = &GD::SetCoinCountLevel;
  }
  return vo;
}

// ---- paying ----

bool MainProxy::Charge(float cost, const char* tag) {
  // A price equal to the balance passes and leaves 0. The negated form also refuses a NaN price,
  // for which a plain "cost > balance" would be false and let it through.
  if (!(cost <= GD::CurCoin)) {
    engine::log::Warn("upgrade refused, the coins do not cover it:{} {}", tag, cost);
    return false;
  }
  GD::AddCurCoin(-cost);
  return true;
}

// The same record serves the charge, the upgrade and the reports, so all of them name one price
// even though the level has changed by the end.
void MainProxy::MainUpGradeByCoin(int type) {
  if (!IsRow(type)) return;
  const UpGradeVO vo = GetMainUpGradeVO(type);
  const char* tag = type == 1 ? "mainfire" : "mainspeed";
  if (!Charge(vo.cost, tag)) return;
  MainUpGrade(vo, false);
  // Spending is reported as a negative amount: a price of 250 is sent as -250.
  GameAnalysisData::CostGold(-vo.cost, tag);
}

void MainProxy::WeaponUpGradeByCoin(int type) {
  if (!IsRow(type) || !IsWeapon(GD::WeaponID)) return;
  const UpGradeVO vo = WeaponUpgrade(type);
  const char* tag = type == 1 ? "weaponfire" : "weaponspeed";
  if (!Charge(vo.cost, tag)) return;
  WeaponUpGarde(vo, false);
  GameAnalysisData::CostGold(-vo.cost, tag);
}

void MainProxy::CoinUpGradeByCoin(int type) {
  if (!IsRow(type)) return;
  const UpGradeVO vo = CoinUpGrade(type);
  const char* tag = type == 1 ? "offlineup" : "goldup";
  if (!Charge(vo.cost, tag)) return;
  CoinUpGrade(vo, false);
  GameAnalysisData::CostGold(-vo.cost, tag);
}

// An offer is stored as the number of its Property, so 4 means Gold; the -1 that SetFreeUpGrade
// writes matches none of them.
bool MainProxy::OfferStands(Property property) const { return GD::FreeUpGradeIndex == static_cast<int>(property); }

void MainProxy::MainUpGradeByFree(int type) {
  if (!IsRow(type) || !OfferStands(MainProperty(type))) return;
  const UpGradeVO vo = GetMainUpGradeVO(type);
  // The offer is withdrawn before the upgrade runs, so a second answer for the same video stops at
  // OfferStands.
  SetFreeUpGrade();
  MainUpGrade(vo, true);
}

void MainProxy::WeaponUpGradeByFree(int type) {
  // The weapon is checked before the offer is withdrawn, so a call without a valid weapon does not
  // use the offer up.
  if (!IsRow(type) || !OfferStands(WeaponProperty(type)) || !IsWeapon(GD::WeaponID)) return;
  const UpGradeVO vo = WeaponUpgrade(type);
  SetFreeUpGrade();
  WeaponUpGarde(vo, true);
}

void MainProxy::CoinUpGradeByFree(int type) {
  if (!IsRow(type) || !OfferStands(CoinProperty(type))) return;
  const UpGradeVO vo = CoinUpGrade(type);
  SetFreeUpGrade();
  CoinUpGrade(vo, true);
}

// ---- performing ----

void MainProxy::MainUpGrade(const UpGradeVO& vo, bool byVideo) {
  AudioManager::Instance().PlaySound(kUpgradeSound);
  ShowEffect();
  // The level rises before TASK_UPGRADE goes out, so receivers that read it see the new one.
  if (vo.onUpGrade) vo.onUpGrade(STEPS);
  Send(Commands::TASK_UPGRADE);
  SendUpgradeReport(MainProperty(vo.weaponIndex), vo.cost, byVideo);
}

void MainProxy::WeaponUpGarde(const UpGradeVO& vo, bool byVideo) {
  AudioManager::Instance().PlaySound(kUpgradeSound);
  ShowEffect();
  // The record has no setter for side weapons, because this call needs the weapon and the row as
  // well as the step.
  GD::SetWeaponLevel(STEPS, GD::WeaponID, vo.weaponIndex);
  Send(Commands::TASK_UPGRADE);
  SendUpgradeReport(WeaponProperty(vo.weaponIndex), vo.cost, byVideo);
}

void MainProxy::CoinUpGrade(const UpGradeVO& vo, bool byVideo) {
  AudioManager::Instance().PlaySound(kUpgradeSound);
  // Plays at the position set from outside, while the other two tabs show the effect at the craft.
  ShowEffect({upgradeCoinEffPos.x, upgradeCoinEffPos.y, 0}, COIN_EFFECT_SCALE);
  if (vo.onUpGrade) vo.onUpGrade(STEPS);
  Send(Commands::TASK_UPGRADE);
  SendUpgradeReport(CoinProperty(vo.weaponIndex), vo.cost, byVideo);
}

void MainProxy::SetFreeUpGrade() {
  GD::FreeUpGradeIndex = -1;
  // Counted down after each run; no rule waits for it, so a new offer may come at the next draw.
  GD::FreeUpGradeCount = 2;
}

void MainProxy::ShowEffect() {
  const engine::Transform* craft = PlayerManager::Instance().GetLeader();
  // Only the height follows the leader; x stays 0, and without a leader y is 0 too.
  ShowEffect({0, craft ? craft->localPosition().y : 0, 0}, CRAFT_EFFECT_SCALE);
}

void MainProxy::ShowEffect(engine::Vec3 position, float scale) {
  if (_upgradeEff) _upgradeEff->Spawn(position, {scale, scale, scale});
}

// ---- table helpers ----

WeaponLevelStruct MainProxy::WeaponLevelRow(int level) {
  const auto& table = GameJson::Instance().WeaponLevelJson;
  // Has to precede the clamp: with no rows the upper bound would be -1, below the lower one, which
  // std::clamp does not allow. With 50 rows, level 50 gives row 49 and level -1 gives row 0.
  if (table.empty()) return {};
  return table[std::clamp(level, 0, table.Count() - 1)];
}

int MainProxy::WeaponLevelMax(int weaponID, int stat) {
  const auto& table = GameJson::Instance().WeaponJson;
  // A negative stat must be caught here, as it would pass the size comparison below and turn into
  // a huge index in the cast.
  if (!table.Has(weaponID) || stat < 0) return 0;
  const std::vector<int>& caps = table[weaponID].LevelMax;
  return stat < static_cast<int>(caps.size()) ? caps[static_cast<size_t>(stat)] : 0;
}

bool MainProxy::IsWeapon(int weaponID) {
  // Both limits matter: id 5 is refused even if the Weapon table has such a row, because the
  // upgrade tables have columns for ids 0 to 4 only.
  return weaponID >= 0 && weaponID < kWeaponCount && GameJson::Instance().WeaponJson.Has(weaponID);
}

}  // namespace drovelGame
