#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The upgrade guides of the tutorial.
class TutorialManager : public Singleton<TutorialManager> {
 public:
  // Reads the stored guide flags.
  virtual void InitGuide() {}
  // Arms the guides after a run.
  virtual void InitStart() {}
  // The upgrade panel's guides. Until the tutorial's guide rules exist no guide is due.
  virtual bool HasGuideTips() const { return false; }
  // 2: point at fire speed, 1: at fire power, 0: at neither.
  virtual int IsGuideToUpgrade() const { return 0; }
  virtual void SetGuideFireSpeed(bool shown) { (void)shown; }
  virtual void SetGuideFirePower(bool shown) { (void)shown; }

 protected:
  TutorialManager() = default;
};

}  // namespace drovelGame
