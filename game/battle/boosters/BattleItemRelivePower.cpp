/*
 * Spawns the impact wave at the leader's local position once the base Employ has left the item in
 * use. Without a leader no wave is sent.
 */
#include "game/battle/boosters/BattleItemRelivePower.h"

#include "engine/core/Transform.h"
#include "game/battle/PlayerManager.h"

#include <utility>

namespace drovelGame {

BattleItemRelivePower::BattleItemRelivePower(std::string itemName, int itemPrice, int itemTime, int itemId)
    : BattleItemBase(std::move(itemName), itemPrice, itemTime, itemId, kIconName) {}

void BattleItemRelivePower::Employ() {
  BattleItemBase::Employ();
  if (!IsInUse()) return;
  if (engine::Transform* leader = PlayerManager::Instance().GetLeader()) _impactWave.Spawn(leader->localPosition());
}

}  // namespace drovelGame
