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
  // The video milestones, after a rewarded video.
  virtual void FinishVideoTrack() {}

 protected:
  AdjustConfig() = default;
};

}  // namespace drovelGame
