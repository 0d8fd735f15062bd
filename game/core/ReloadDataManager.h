#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The progress snapshot and its stored flag.
class ReloadDataManager : public Singleton<ReloadDataManager> {
 public:
  virtual void InitReload() {}
  virtual void GetData() {}
  // Builds the snapshot of the current state.
  virtual void SetData() {}

 protected:
  ReloadDataManager() = default;
};

}  // namespace drovelGame
