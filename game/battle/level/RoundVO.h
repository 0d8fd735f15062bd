#pragma once

namespace drovelGame {

// One generated virus: hit points of its whole split tree and hits of the released virus.
struct RoundVO {
  int id = 0;
  float hp = 0;
  float hitCount = 0;
  float coin = 0;
};

// The hit counts a round's viruses are drawn from.
struct RoundHpRangeVO {
  float minHp = 0;
  float maxHp = 0;
};

}  // namespace drovelGame
