#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace drovelGame {

// One coin denomination of a coin payload: `Count` coins worth `Cost` each.
struct CoinVO {
  int Cost = 0;
  int Count = 0;
  float RotateSpeed = 0;
  float DisappearSpeed = 0;
  int ItemType = 0;
  int Probability = 0;
};

// One virus to put on the play field, copied by value into the level's list, into split children
// and into the virus object that plays it.
struct BallVO {
  engine::Vec3 InitPos;  // play-field local coordinates, z 0
  int BallID = 0;        // 1-based Venom row
  int Type = 0;          // Venom kind
  int DivideCount = 1;   // split levels including this one; 1 = smallest
  int DivideValue = 0;   // place in the split tree: children of v are 2v and 2v + 1
  float HitCount = 0;
  int Dir = 0;  // 0 released; +1 / -1 first / second split child
  float RatateSpeed = 0;
  // Coins per smallest descendant (index = leaf), each a list of denominations.
  std::vector<std::vector<CoinVO>> CoinDatas;
  float MoveSpeed = 0;
  float Scale = 1;
  int ShowValue = 0;  // weight on the on-screen load
  int DivideID = 0;   // Venom row of the split children
  float HitEffect = 0;
  float BombScale = 1;
  float Shake = 0;
  int HasItem = 0;    // 1 = drops a pickup for sure
  int ChildFlag = 0;  // 1 = made by another virus, drops no coins
  bool isLaserHit = false;
};

}  // namespace drovelGame
