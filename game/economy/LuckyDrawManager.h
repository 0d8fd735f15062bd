#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The daily lucky draw.
class LuckyDrawManager : public Singleton<LuckyDrawManager> {
 public:
  virtual void InitLuckyBoxTime(int isLuckyBox) { (void)isLuckyBox; }
  // One prize record per LuckyDraw row.
  virtual void InitList() {}

 protected:
  LuckyDrawManager() = default;
};

}  // namespace drovelGame
