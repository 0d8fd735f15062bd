/*
 * Decides which main-gun upgrade the guide finger should point at. InitStart arms the guides,
 * IsGuideToUpgrade compares the coins with a multiple of each price, and the setters record a
 * shown finger and disarm both guides until the next InitStart.
 */
#include "game/screens/TutorialManager.h"

#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"

namespace drovelGame {
namespace {

using GD = GameGlobalData;

}  // namespace

void TutorialManager::InitGuide() {
  FireSpeedGuide = PlayerPrefs::GetInt(KEY_FIRE_SPEED_GUIDE, 0) == 1;
  FirePowerGuide = PlayerPrefs::GetInt(KEY_FIRE_POWER_GUIDE, 0) == 1;
}

void TutorialManager::InitStart() {
  if (!GD::IsTutorialNew()) Start = true;
}

int TutorialManager::IsGuideToUpgrade() const {
  if (GD::IsTutorialNew() || !Start) return 0;
  const float power = GD::GetFireCost(GD::GetFirePowerData());
  const float speed = GD::GetFireSpeedCost(GD::GetFireSpeedData());
  // With a price of 100 and a factor of 5, exactly 500 coins are enough.
  if (GD::CurCoin >= power * static_cast<float>(FirePowerCost) && !FirePowerGuide) return 1;
  if (GD::CurCoin >= speed * static_cast<float>(FireSpeedCost) && !FireSpeedGuide) return 2;
  return 0;
}

void TutorialManager::SetGuideFireSpeed(bool shown) {
  FireSpeedGuide = shown;
  PlayerPrefs::SetInt(KEY_FIRE_SPEED_GUIDE, shown ? 1 : 0);
  Start = false;
}

void TutorialManager::SetGuideFirePower(bool shown) {
  FirePowerGuide = shown;
  PlayerPrefs::SetInt(KEY_FIRE_POWER_GUIDE, shown ? 1 : 0);
  Start = false;
}

void TutorialManager::CleanGuideStatus() {
  // Resets the flags in memory only; the PlayerPrefs keys are not written here.
  FireSpeedGuide = false;
  FirePowerGuide = false;
}

}  // namespace drovelGame
