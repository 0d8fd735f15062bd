#pragma once

#include "game/battle/boosters/BattleItemBase.h"
#include "game/core/Singleton.h"
#include "game/core/config/ConfigRecords.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace drovelGame {

// The boosters by id, one per row of the BattleItem table: their use in battle, the owned stock,
// the one-off gift and the log of the boosters used in the level.
class BattleItemManager : public Singleton<BattleItemManager> {
 public:
  enum class BattleItemIdType {
    EnhanceBulletDamage = 1,
    FastFireRate = 2,
    WeakenVenom = 3,
    InvincibleShield = 4,
    RelivePower = 5,
  };

  // Starts the booster and spends one; refused for an unknown id (logged), with none owned, out
  // of battle, while that booster already runs, and when it cannot start (no scene).
  virtual bool ConsumeItem(int itemId);
  // At least one owned.
  virtual bool CheckItemNums(int itemId) const;
  // The id has a booster and it is not running.
  virtual bool CheckItemStateReady(int itemId) const;
  // 0 for an id without a booster row.
  virtual int GetOwnBattleItem(int itemId) const;
  // Adds `number` to the stock. A gift (not `isBuy`) also lights the home screen's prop-shop dot.
  virtual void SetBattleItemNumber(int itemId, int number, bool isBuy);
  // The one-off gift: two each of the first three boosters.
  virtual void GivePropsFree();
  // The table row at `index`; row 0 (logged) outside the table.
  BattleItemStruct GetBattleItemStructByIndex(int index) const;
  // An empty record (logged) for an id without a row.
  BattleItemStruct GetBattleItemStructByItemId(int itemId) const;
  // The ids of the first two boosters used in the level, 0 for none.
  virtual std::array<int, 2> GetUseItems() const { return useItems; }
  // Forgets the boosters used in the level.
  virtual void CleanUseItem();
  // The level is over: every running booster ends now, so no effect reaches the result screen,
  // the home screen or the next level.
  virtual void EndAllEffects();

 protected:
  BattleItemManager();

 private:
  // The booster of a table row; none for an id that names no booster.
  static std::unique_ptr<BattleItemBase> InitBattleItem(const BattleItemStruct& row);
  BattleItemBase* Find(int itemId) const;
  void AddUseItem(int itemId);

  std::map<int, std::unique_ptr<BattleItemBase>> _battleItemsDict;
  std::map<int, BattleItemStruct> _battleItemsDataDict;
  std::vector<BattleItemStruct> _battleItemStructs;
  int _givePropNums = 2;
  std::array<int, 2> useItems{};
};

}  // namespace drovelGame
