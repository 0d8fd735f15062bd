#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The diamond saving box: a stored counter the result screen fills by a few diamonds per level,
// up to a cap; a level's amount can be paid into the wallet for a rewarded video.
class DiamondStorageManager : public Singleton<DiamondStorageManager> {
 public:
  int TotalDiamond = 0;
  // From this fill on the box counts as full.
  int LimitBuy = 450;
  // Cap of the box, and the whole of its fill level.
  int MaxBuy = 600;

  // The stored total, at start-up; not written back. A total outside 0..MaxBuy reads as 0.
  virtual void InitToTalDiamond(int total);
  // Sets and stores the total.
  virtual void SetTotalDiamond(int total);
  // The box's amount for one level result: 5 to 8.
  virtual int RandomDiamond();
  // Fills the box up to the cap; true once it counts as full.
  virtual bool AddStorageDiamond(int num);
  // Pays AddDiamond into the wallet; the box keeps its total.
  virtual void ShowVideoAndClean(int AddDiamond);
  // Fill level 0..1.
  virtual float GetProcess() const;
  int GetTotalDiamond() const { return TotalDiamond; }

 protected:
  DiamondStorageManager() = default;
};

}  // namespace drovelGame
