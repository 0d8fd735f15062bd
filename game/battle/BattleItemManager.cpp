/*
 * Builds a booster object for each table row with a known id and controls its use in battle. The
 * constructor fills two maps with the same ids, one to the booster and one to its row, and keeps
 * the full table for lookup by position. ConsumeItem joins the parts: it finds the booster, checks
 * stock and state, starts it, lowers the stock and notes the id in useItems. The stock lives in
 * BattleItemPrefsData; while that is not loaded, reads give 0 and writes are dropped.
 */
#include "game/battle/BattleItemManager.h"

#include "engine/core/Log.h"
#include "game/core/BattleItemPrefsData.h"
#include "game/battle/boosters/BattleItemEnhanceBulletDamage.h"
#include "game/battle/boosters/BattleItemFastFireRate.h"
#include "game/battle/boosters/BattleItemInvincibleShield.h"
#include "game/battle/boosters/BattleItemRelivePower.h"
#include "game/battle/boosters/BattleItemWeakenVenom.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/config/GameJson.h"

#include <algorithm>

namespace drovelGame {

using Id = BattleItemManager::BattleItemIdType;

BattleItemManager::BattleItemManager() : _battleItemStructs(GameJson::Instance().BattleItemJson.Rows()) {
  for (const BattleItemStruct& row : _battleItemStructs) {
    std::unique_ptr<BattleItemBase> item = InitBattleItem(row);
    // A row without a booster stays out of both maps but keeps its place in _battleItemStructs, so
    // it can still be found by index. If two rows share an id, the later one replaces the earlier
    // in both maps.
    if (!item) continue;
    _battleItemsDict[row.ID] = std::move(item);
    _battleItemsDataDict[row.ID] = row;
  }
}

std::unique_ptr<BattleItemBase> BattleItemManager::InitBattleItem(const BattleItemStruct& row) {
  // The enum's underlying type is int, so the cast is valid for any id; one that matches no case
  // falls through to the null return.
  switch (static_cast<Id>(row.ID)) {
    case Id::EnhanceBulletDamage:
      return std::make_unique<BattleItemEnhanceBulletDamage>(row.EnName, row.Price, row.Time, row.ID);
    case Id::FastFireRate:
      return std::make_unique<BattleItemFastFireRate>(row.EnName, row.Price, row.Time, row.ID);
    case Id::WeakenVenom:
      return std::make_unique<BattleItemWeakenVenom>(row.EnName, row.Price, row.Time, row.ID);
    case Id::InvincibleShield:
      return std::make_unique<BattleItemInvincibleShield>(row.EnName, row.Price, row.Time, row.ID);
    case Id::RelivePower:
      return std::make_unique<BattleItemRelivePower>(row.EnName, row.Price, row.Time, row.ID);
  }
  return nullptr;
}

BattleItemBase* BattleItemManager::Find(int itemId) const {
  auto item = _battleItemsDict.find(itemId);
  return item == _battleItemsDict.end() ? nullptr : item->second.get();
}

bool BattleItemManager::ConsumeItem(int itemId) {
  BattleItemBase* item = Find(itemId);
  if (!item) {
    engine::log::Error("[BattleItemManager] ConsumeItem ID is Unlawful id:{}", itemId);
    return false;
  }
  // Also refuses while the stored data is not loaded, because the owned count then reads as 0.
  if (!CheckItemNums(itemId) || GameGlobalData::GameState != GameState::Gaming) return false;
  if (item->CurrentBattleItemState != BattleItemBase::BattleItemState::Ready) return false;
  item->Employ();
  // The second argument is a change to the stock, not a new total.
  if (BattleItemPrefsData* data = BattleItemPrefsData::Loaded()) data->SaveOwnBattleItem(itemId, -1);
  AddUseItem(itemId);
  return true;
}

void BattleItemManager::AddUseItem(int itemId) {
  // 0 marks a free slot. Uses of 1, 3 and 2 leave {1, 3}, as the third finds no room; using one
  // booster twice fills both slots with its id.
  auto free = std::find(useItems.begin(), useItems.end(), 0);
  if (free != useItems.end()) *free = itemId;
}

bool BattleItemManager::CheckItemNums(int itemId) const { return GetOwnBattleItem(itemId) > 0; }

bool BattleItemManager::CheckItemStateReady(int itemId) const {
  const BattleItemBase* item = Find(itemId);
  return item && item->CurrentBattleItemState == BattleItemBase::BattleItemState::Ready;
}

int BattleItemManager::GetOwnBattleItem(int itemId) const {
  const BattleItemPrefsData* data = BattleItemPrefsData::Loaded();
  return data ? data->GetOwnBattleItem(itemId) : 0;
}

void BattleItemManager::SetBattleItemNumber(int itemId, int number, bool isBuy) {
  if (!isBuy) ApplicationFacade::Instance().SendNotification(Mediators::MAIN_PROPSHOP_TIP, true);
  if (BattleItemPrefsData* data = BattleItemPrefsData::Loaded()) data->SaveOwnBattleItem(itemId, number);
}

void BattleItemManager::GivePropsFree() {
  for (Id id : {Id::EnhanceBulletDamage, Id::FastFireRate, Id::WeakenVenom}) {
    // Passing false marks a gift, so the tip notification goes out once for each of the three
    // boosters.
    SetBattleItemNumber(static_cast<int>(id), _givePropNums, false);
  }
}

BattleItemStruct BattleItemManager::GetBattleItemStructByIndex(int index) const {
  if (index >= 0 && index < static_cast<int>(_battleItemStructs.size())) return _battleItemStructs[index];
  engine::log::Warn("[BattleItemManager] GetBattleItemStructByIndex index is out of range:{}", index);
  // front() on an empty vector is undefined, so an empty table gives a default record instead.
  return _battleItemStructs.empty() ? BattleItemStruct{} : _battleItemStructs.front();
}

BattleItemStruct BattleItemManager::GetBattleItemStructByItemId(int itemId) const {
  auto row = _battleItemsDataDict.find(itemId);
  if (row != _battleItemsDataDict.end()) return row->second;
  engine::log::Warn("[BattleItemManager] GetBattleItemStructByItemId ID is Unlawful id:{}", itemId);
  return {};
}

// Zeros free both slots; without this, ids from an earlier level would stay and block new ones.
void BattleItemManager::CleanUseItem() { useItems = {0, 0}; }

}  // namespace drovelGame
