#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The upgrade guides after the tutorial: a finger on a main-gun upgrade the player can pay five
// times over, at most one finger per return home and each at most once per game day.
class TutorialManager : public Singleton<TutorialManager> {
 public:
  static constexpr const char* KEY_FIRE_SPEED_GUIDE = "FireSpeedGuide";
  static constexpr const char* KEY_FIRE_POWER_GUIDE = "FirePowerGuide";

  // Armed by a return home after a run, cleared when a finger shows.
  static inline bool Start = false;
  int FireSpeedCost = 5;
  int FirePowerCost = 5;
  bool FireSpeedGuide = false;
  bool FirePowerGuide = false;

  // Reads the stored guide flags.
  virtual void InitGuide();
  // Arms the guides after a run, once the tutorial is finished.
  virtual void InitStart();
  virtual bool HasGuideTips() const { return IsGuideToUpgrade() != 0; }
  // 1: point at fire power, 2: at fire speed, 0: at neither. Fire power wins when both are due.
  virtual int IsGuideToUpgrade() const;
  // Each sets its flag, stores it and disarms the guides.
  virtual void SetGuideFireSpeed(bool shown);
  virtual void SetGuideFirePower(bool shown);
  void CleanGuideStatus();

 protected:
  TutorialManager() = default;
};

}  // namespace drovelGame
