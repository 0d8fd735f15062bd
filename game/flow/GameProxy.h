#pragma once

#include "engine/mvc/Proxy.h"

namespace drovelGame {

class BallManger;

// "GAMING": builds each level and releases its waves.
class GameProxy : public engine::mvc::Proxy {
 public:
  GameProxy();

  // The revive limit and the level of GameGlobalData::CurLevel.
  void SetLevelData();
  // Releases the level's waves one second (scaled) later.
  void Start();

 private:
  BallManger& _ballMgr;
};

}  // namespace drovelGame
