#include "game/economy/ShareManager.h"

#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/economy/DiamondManager.h"
#include "game/services/GameAnalysisData.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace drovelGame {
namespace {

// The float balance as a whole number for the analytics, cut toward zero; out of range it saturates.
int64_t TruncateToInt64(float value) {
  if (std::isnan(value)) return 0;
  constexpr float kLimit = 0x1p63f;  // every float below 2^63 fits
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace

void ShareManager::SetIsShareToday(bool share) {
  IsShareToday = share ? 1 : 0;
  PlayerPrefs::SetInt("IsShareToday", IsShareToday);
}

void ShareManager::SetClickShareTips(bool click) {
  ClickShareTips = click ? 1 : 0;
  PlayerPrefs::SetInt("ClickShareTips", ClickShareTips);
}

void ShareManager::GotShareReward() {
  if (IsShareToday == 1) return;
  SetIsShareToday(true);
  const int diamonds = DiamondManager::Instance().ShareDiamond();
  GameAnalysisData::ShareAndGotDiamond(diamonds,
                                       TruncateToInt64(GameGlobalData::CurDiamond - static_cast<float>(diamonds)));
}

}  // namespace drovelGame
