#pragma once

#include "game/core/Singleton.h"

namespace drovelGame {

// The daily lucky draw.
class LuckyDrawManager : public Singleton<LuckyDrawManager> {
 public:
  virtual void InitLuckyBoxTime(int isLuckyBox) { isLuckyBox_ = isLuckyBox; }
  // 0 while today's draw is still open.
  virtual int IsLuckyBox() const { return isLuckyBox_; }
  // One prize record per LuckyDraw row.
  virtual void InitList() {}

 protected:
  LuckyDrawManager() = default;

 private:
  int isLuckyBox_ = 0;
};

}  // namespace drovelGame
