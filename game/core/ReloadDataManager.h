#pragma once

#include "game/core/AData.h"
#include "game/core/Singleton.h"

#include <string>

namespace drovelGame {

// The progress snapshot (AData) of the current state, rebuilt after start-up and after each run,
// the way back from such a snapshot into the player-state store, and the stored "reloadData" flag.
class ReloadDataManager : public Singleton<ReloadDataManager> {
 public:
  // Start-up: reads the stored flag.
  virtual void InitReload();
  void SetReloadData(int value);
  int reloadData() const { return reloadData_; }

  // Builds the snapshot of the current state and its JSON text; nothing is sent anywhere.
  virtual void SetData();
  // The text SetData built last; empty before the first.
  const std::string& SnapshotText() const { return snapshotText_; }
  virtual void GetData() {}
  void UploadDataSuc(const std::string&) {}

  // Puts a snapshot text back into the store. The text comes from outside the game, so it is
  // applied only whole: a text that is not a snapshot, or any field out of its range, is logged
  // and nothing changes. An empty text does nothing. True when the snapshot was applied.
  bool RecoveryData(const std::string& json);
  bool GetRemoteData(const std::string& json) { return RecoveryData(json); }
  // Restores the snapshot that the Android side's "GetReloadData" answers (through the services of
  // the ground floor), when it answers one.
  bool GetReloadData();

 protected:
  ReloadDataManager() = default;

 private:
  int reloadData_ = 0;
  std::string snapshotText_;
};

}  // namespace drovelGame
