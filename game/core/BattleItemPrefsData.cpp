/*
 * Keeps the owned booster counts in a map and in the stored preferences at the same time.
 * InitLoadData takes its ids from the loaded config rows, so the tables must be read first; from
 * then on that set of ids is fixed. Each later change goes through SaveOwnBattleItem, which
 * updates the map and stores the result at once.
 */
#include "game/core/BattleItemPrefsData.h"

#include "engine/core/Log.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/config/GameJson.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace drovelGame {
namespace {

constexpr const char* kCountKeyPrefix = "BattleItem";
constexpr const char* kIsGivePropsKey = "IsGiveProps";

std::string CountKey(int itemId) { return kCountKeyPrefix + std::to_string(itemId); }

}  // namespace

BattleItemPrefsData* BattleItemPrefsData::Loaded() { return GameGlobalData::BattleItemData.get(); }

void BattleItemPrefsData::InitLoadData() {
  OwnBattleItemDic.clear();
  for (const BattleItemStruct& row : GameJson::Instance().BattleItemJson) {
    OwnBattleItemDic[row.ID] = std::max(PlayerPrefs::GetInt(CountKey(row.ID), 0), 0);
  }
  _isGiveProps = PlayerPrefs::GetInt(kIsGivePropsKey, 0) == 1;
}

void BattleItemPrefsData::SaveOwnBattleItem(int itemId, int number) {
  auto owned = OwnBattleItemDic.find(itemId);
  // Looked up with find, since operator[] would insert an unknown id with a count of 0.
  if (owned == OwnBattleItemDic.end()) {
    engine::log::Warn("[BattleItemData] SaveOwnBattleItem  Key is unlawful id: {}", itemId);
    return;
  }
  // Summed wide: a large purchase on a large stock must not overflow.
  const int64_t count = static_cast<int64_t>(owned->second) + number;
  // With 2 owned and -5 added the sum is -3, which is held at 0.
  owned->second = static_cast<int>(std::clamp<int64_t>(count, 0, INT_MAX));
  PlayerPrefs::SetInt(CountKey(itemId), owned->second);
}

int BattleItemPrefsData::GetOwnBattleItem(int itemId) const {
  auto owned = OwnBattleItemDic.find(itemId);
  return owned == OwnBattleItemDic.end() ? 0 : owned->second;
}

void BattleItemPrefsData::ConsumeItemNums(int itemId) { SaveOwnBattleItem(itemId, -1); }

void BattleItemPrefsData::IsGiveProps(bool isGiveProps) {
  PlayerPrefs::SetInt(kIsGivePropsKey, isGiveProps ? 1 : 0);
  _isGiveProps = isGiveProps;
}

}  // namespace drovelGame
