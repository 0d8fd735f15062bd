#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The daily share reward: whether this game day's reward was taken and whether the share hint of
// the battle settings was seen. Both flags are 0 or 1, stored as they change, and cleared by the
// daily reset.
class ShareManager : public Singleton<ShareManager> {
 public:
  int IsShareToday = 0;
  int ClickShareTips = 0;

  // Start-up loads; nothing is stored.
  virtual void InitIsShareToday(int share) { IsShareToday = share; }
  virtual void InitClickShareTips(int clickShareTips) { ClickShareTips = clickShareTips; }
  virtual bool HasShareToday() const { return IsShareToday == 1; }
  virtual bool HasClickShareTips() const { return ClickShareTips == 1; }
  virtual void SetIsShareToday(bool share);
  virtual void SetClickShareTips(bool click);
  // A share succeeded: the first success of the game day pays the share diamonds.
  virtual void GotShareReward();

 protected:
  ShareManager() = default;
};

}  // namespace drovelGame
