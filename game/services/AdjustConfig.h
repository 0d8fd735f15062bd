#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The attribution milestones.
class AdjustConfig : public Singleton<AdjustConfig> {
 public:
  virtual void InitKeys() {}
  virtual void InitFirstDayTime() {}
  // The level milestones, after a run.
  virtual void FinishLvTrack() {}

 protected:
  AdjustConfig() = default;
};

}  // namespace drovelGame
