/*
 * Offers two virtual setters that discard their values, so nothing is stored unless a subclass
 * overrides them.
 */
#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The daily share-reward flags.
class ShareManager : public Singleton<ShareManager> {
 public:
  virtual void InitIsShareToday(int share) { (void)share; }
  virtual void InitClickShareTips(int clickShareTips) { (void)clickShareTips; }

 protected:
  ShareManager() = default;
};

}  // namespace drovelGame
