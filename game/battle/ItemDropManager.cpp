/*
 * Works out the pickup count and weights from the current level's row and FailCount, easing both
 * as failures add up.
 */
#include "game/battle/ItemDropManager.h"

#include "game/battle/CoinManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/config/GameJson.h"

#include <algorithm>

namespace drovelGame {

int ItemDropManager::DropItemCount() {
  const std::vector<int>& counts = GameJson::Instance().LevelJson[GameGlobalData::CurLevel].ItemsDropNum;
  const int base = counts.empty() ? 0 : counts.front();
  // With a base of 3 and DropCountMax at 5, 4 failures give 3 + 2 = 5 and 9 give 3 + 5 = 8.
  return base + std::min(std::max(GameGlobalData::FailCount - 2, 0), DropCountMax);
}

std::vector<int> ItemDropManager::DropItemWeight() {
  std::vector<int> weights = GameJson::Instance().LevelJson[GameGlobalData::CurLevel].ItemsDropWeight;
  if (GameGlobalData::FailCount < DropCount) return weights;
  const std::vector<int> helpful = CoinManager::Instance().ForwardItem();
  for (size_t i = 0; i < weights.size(); ++i) {
    // weights[0] belongs to kind 1, so index and kind differ by one.
    const int kind = static_cast<int>(i) + 1;
    if (std::find(helpful.begin(), helpful.end(), kind) == helpful.end()) weights[i] = 0;
  }
  return weights;
}

}  // namespace drovelGame
