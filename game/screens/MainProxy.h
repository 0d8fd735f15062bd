#pragma once

#include "engine/core/Math.h"
#include "engine/mvc/Proxy.h"
#include "game/core/Proxys.h"
#include "game/core/config/ConfigRecords.h"

#include <functional>
#include <memory>

namespace drovelGame {

class UpGradeEffect;

// The six coin upgrades; the value is the index of a free-upgrade offer.
enum class Property : int {
  FireSpeed = 0,
  FirePower = 1,
  WeaponProperty_1 = 2,
  WeaponProperty_2 = 3,
  Gold = 4,
  OffLine = 5,
};

// One upgrade of a row: its price in coins and the store's level setter (none for the side weapon).
struct UpGradeVO {
  float cost = 0;
  std::function<void(int)> onUpGrade;
  int weaponIndex = 0;  // the row within its tab, 0 or 1
};

// Performs the coin upgrades: charges, raises the level, plays the feedback and reports.
class MainProxy : public engine::mvc::Proxy {
 public:
  static constexpr int STEPS = 1;
  static constexpr float CRAFT_EFFECT_SCALE = 3.5f;
  static constexpr float COIN_EFFECT_SCALE = 2;

  MainProxy();
  ~MainProxy() override;

  // Where a coin-tab upgrade's effect plays (the offline collect button); the origin until set.
  engine::Vec2 upgradeCoinEffPos;

  // The record of row `type` (0 or 1) of each tab. Main-gun prices are charged as their unit text
  // shows them; the others exactly.
  static UpGradeVO GetMainUpGradeVO(int type);
  static UpGradeVO WeaponUpgrade(int type);
  static UpGradeVO CoinUpGrade(int type);

  // Paid with coins; nothing happens when the coins do not cover the price.
  void MainUpGradeByCoin(int type);
  void WeaponUpGradeByCoin(int type);
  void CoinUpGradeByCoin(int type);
  // For a watched video: only while that row is the standing free offer, which it withdraws.
  void MainUpGradeByFree(int type);
  void WeaponUpGradeByFree(int type);
  void CoinUpGradeByFree(int type);

  void MainUpGrade(const UpGradeVO& vo, bool byVideo);
  void WeaponUpGarde(const UpGradeVO& vo, bool byVideo);
  void CoinUpGrade(const UpGradeVO& vo, bool byVideo);

  // Withdraws the free offer.
  void SetFreeUpGrade();
  // The upgrade effect at the craft.
  void ShowEffect();
  void ShowEffect(engine::Vec3 position, float scale);

  // The WeaponLevel row of a side-weapon stat level, kept within the table.
  static WeaponLevelStruct WeaponLevelRow(int level);
  // A side weapon's table cap of `stat`: LevelMax[stat], 0 for a weapon or stat the table lacks.
  static int WeaponLevelMax(int weaponID, int stat);
  // Whether a weapon id names a row of the Weapon table that the upgrade tables know.
  static bool IsWeapon(int weaponID);

 private:
  // Takes `cost` from the balance; false, charging nothing, when the balance does not cover it.
  static bool Charge(float cost, const char* tag);
  bool OfferStands(Property property) const;

  std::unique_ptr<UpGradeEffect> _upgradeEff;
};

}  // namespace drovelGame
