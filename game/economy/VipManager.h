#pragma once

#include "game/core/Singleton.h"

// The daily diamond claim: whether this game day's free diamonds were taken. Stored as they
// change; cleared by the daily reset.
class VipManager : public drovelGame::Singleton<VipManager> {
 public:
  static constexpr const char* KEY = "IsGotFreeDiamond";

  // Reads the stored claim flag (start-up).
  virtual void Init();
  bool IsGotFreeDiamond() const { return _isGotFreeDiamond; }
  // Stores the flag, then holds it.
  void SetIsGotFreeDiamond(bool got);
  // Claims today's diamonds and credits them at once; false when they were claimed already. The
  // screen's fly-in only shows them arriving.
  bool GetFreeDiamond();

 protected:
  VipManager() = default;

 private:
  bool _isGotFreeDiamond = false;
};
