#include "game/economy/VipManager.h"

#include "game/core/PlayerPrefs.h"
#include "game/economy/DiamondManager.h"

using drovelGame::PlayerPrefs;

void VipManager::Init() { _isGotFreeDiamond = PlayerPrefs::GetInt(KEY, 0) == 1; }

void VipManager::SetIsGotFreeDiamond(bool got) {
  PlayerPrefs::SetInt(KEY, got ? 1 : 0);
  _isGotFreeDiamond = got;
}

bool VipManager::GetFreeDiamond() {
  if (_isGotFreeDiamond) return false;
  // The day's flag and the diamonds are stored together, so a claim is never kept without them.
  PlayerPrefs::Transaction transaction;
  SetIsGotFreeDiamond(true);
  drovelGame::DiamondManager::Instance().VipFreeDiamond();
  return true;
}
