#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The daily reset at the start of a game day.
class TimeRefreshTask : public Singleton<TimeRefreshTask> {
 public:
  // True when a new game day began and the daily state was cleared.
  virtual bool DoRefresh() { return false; }

 protected:
  TimeRefreshTask() = default;
};

}  // namespace drovelGame
