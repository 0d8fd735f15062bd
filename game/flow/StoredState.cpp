/*
 * Loads the stored state into the managers in one pass at start-up, each taking its own part.
 * GameGlobalData goes first because it holds the player state and also serves the time lookup used
 * for the diamond manager. Some managers are handed a value read here, while the others are told
 * to load their own.
 */
#include "game/flow/StoredState.h"

#include "game/battle/WeaponMaxManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/economy/DiamondManager.h"
#include "game/economy/DiamondStorageManager.h"
#include "game/economy/LuckyDrawManager.h"
#include "game/economy/ShareManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/VipManager.h"
#include "game/screens/DialogueManager.h"
#include "game/screens/TutorialManager.h"
#include "game/services/AdjustConfig.h"

namespace drovelGame {

void InitStoredState() {
  GameGlobalData::InitPlayerPrefs();
  // The 0 passed to GetInt is the fallback, so a first run without the key starts as not shared.
  ShareManager::Instance().InitIsShareToday(PlayerPrefs::GetInt("IsShareToday", 0));
  ShareManager::Instance().InitClickShareTips(PlayerPrefs::GetInt("ClickShareTips", 0));
  DiamondManager::Instance().InitGotVideoReward(GameGlobalData::LoadTime("GotShowVideoRewardTime", 0));
  LuckyDrawManager::Instance().InitLuckyBoxTime(PlayerPrefs::GetInt("IsLuckyBox", 0));
  DiamondStorageManager::Instance().InitToTalDiamond(PlayerPrefs::GetInt("TotalStorageDiamond", 0));
  AdjustConfig::Instance().InitKeys();
  AdjustConfig::Instance().InitFirstDayTime();
  ShopManager::Instance().InitShowAdsTimes();
  VipManager::Instance().Init();
  TutorialManager::Instance().InitGuide();
  WeaponMaxManager::Instance().InitMaxOpenToday();
  DialogueManager::Instance().InitShowFirshNpc();
}

}  // namespace drovelGame
