#pragma once

#include "game/core/Singleton.h"
#include "game/core/config/ConfigRecords.h"

namespace drovelGame {

// The level facade: the game flow drives the viruses of the current level through it.
// Operations are empty until the level object exists.
class BallManger : public Singleton<BallManger> {
 public:
  // Builds the level of a Level row.
  virtual void Init(int curLevel, const LevelStruct& level) {
    (void)curLevel;
    (void)level;
  }
  // Starts releasing the rounds.
  virtual void Start() {}
  virtual void Clean() {}
  virtual void Pause() {}
  virtual void Stop() {}
  virtual void Continue() {}

 protected:
  BallManger() = default;
};

}  // namespace drovelGame
