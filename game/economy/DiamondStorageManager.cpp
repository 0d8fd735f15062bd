#include "game/economy/DiamondStorageManager.h"

#include "engine/core/Log.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/economy/CurrencyRandom.h"
#include "game/services/GameAnalysisData.h"

#include <algorithm>
#include <cstdint>

namespace drovelGame {

using GD = GameGlobalData;

void DiamondStorageManager::InitToTalDiamond(int total) {
  // A box over the cap is full, not lost: the player's saved diamonds are kept at the cap.
  const int held = std::clamp(total, 0, std::max(MaxBuy, 0));
  if (held != total) engine::log::Warn("Stored TotalStorageDiamond out of range, {} used instead of {}", held, total);
  TotalDiamond = held;
}

void DiamondStorageManager::SetTotalDiamond(int total) {
  TotalDiamond = total;
  PlayerPrefs::SetInt("TotalStorageDiamond", TotalDiamond);
}

int DiamondStorageManager::RandomDiamond() { return CurrencyRandom::Get().Range(5, 9); }

bool DiamondStorageManager::AddStorageDiamond(int num) {
  // Summed wide so that no amount wraps past the cap; the box never goes below empty.
  const int64_t filled = std::clamp<int64_t>(int64_t{TotalDiamond} + num, 0, std::max(MaxBuy, 0));
  SetTotalDiamond(static_cast<int>(filled));
  return TotalDiamond >= LimitBuy;
}

void DiamondStorageManager::ShowVideoAndClean(int AddDiamond) {
  GD::SetCurDiamond(GD::CurDiamond + static_cast<float>(AddDiamond));
  GameAnalysisData::ShowVideoDiamondStorage(AddDiamond);
}

float DiamondStorageManager::GetProcess() const {
  if (TotalDiamond >= MaxBuy || MaxBuy <= 0) return 1;
  return static_cast<float>(TotalDiamond) / static_cast<float>(MaxBuy);
}

}  // namespace drovelGame
