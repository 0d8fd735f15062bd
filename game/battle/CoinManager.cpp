/*
 * Launches coins and pickups, taking each object from GameItemManager's pool. The coin methods
 * check their input and the current world, spawn, call SetInit at once so that the next Spawn does
 * not return the same coin, and then call Moving. Sqawn maps a kind to its template and leaves the
 * launch to the item's Init.
 */
#include "game/battle/CoinManager.h"

#include "game/battle/items/FloatGold.h"
#include "game/battle/items/ItemBase.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ResPath.h"

#include <cmath>
#include <limits>

namespace drovelGame {

namespace {

// One coin's share, truncated toward zero; shares beyond int's range are clamped.
int CoinValue(float count, int coinIndex) {
  // The remainder is dropped: 10 over 3 coins gives 3 each, 9 in all.
  const float value = std::trunc(count / static_cast<float>(coinIndex));
  if (std::isnan(value)) return 0;
  constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max());
  // As a float the int maximum rounds up to 2147483648, which int cannot hold, so equality must be
  // caught too.
  if (value >= kMax) return std::numeric_limits<int>::max();
  if (value <= -kMax) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

constexpr float kCoinSpread = 90;
constexpr float kCoinDistance = 0.35f;
constexpr float kCoinBulletSeconds = 0.5f;

}  // namespace

void CoinManager::SpawnFloatCoin(float count, int coinIndex, engine::Vec2 pos) {
  engine::World* world = engine::World::Current();
  if (!world) return;
  const int start = world->random().Range(0, 360);
  if (GameGlobalData::IsPlayerCoinBullet) count *= 3;
  if (count == 0 || coinIndex < 1) return;
  const int value = CoinValue(count, coinIndex);
  for (int i = 0; i < coinIndex; ++i) {
    FloatGold* coin = GameItemManager::Instance().Spawn<FloatGold>(ResPath::FLOATCOIN, ResPath::FLOATCOIN);
    if (!coin) return;
    coin->SetInit(value);
    // From a start of 30 the coins leave at 30, 120, 210 and 300; a fifth repeats the first angle.
    coin->Moving(pos, static_cast<float>(start) + kCoinSpread * static_cast<float>(i), kCoinDistance);
  }
}

void CoinManager::SpawnCoinBulletCoin(int money, engine::Vec2 pos) {
  if (money == 0) return;
  engine::World* world = engine::World::Current();
  if (!world) return;
  FloatGold* coin = GameItemManager::Instance().Spawn<FloatGold>(ResPath::FLOATCOIN, ResPath::FLOATCOIN);
  if (!coin) return;
  coin->SetInit(money);
  const engine::Vec2 recover = GameGlobalData::CoinRecoverPos;
  const auto [jitterX, jitterY] = world->random().InsideUnitCircle();
  // The curve bends a quarter of the way out from the target in x and 2 below it in y, shifted by
  // up to 0.5 so that paths differ.
  const engine::Vec3 bend{recover.x + (pos.x - recover.x) * 0.25f + jitterX * 0.5f, recover.y - 2 + jitterY * 0.5f, 0};
  coin->Moving(pos, kCoinBulletSeconds, {bend, {recover.x, recover.y, 0}});
}

void CoinManager::Sqawn(engine::Vec2 pos, Type type, engine::Vec2 dir, bool isPlayer) {
  if (type < WeakenVenom || type > ItemWingman) {
    engine::log::Error("ItemBase Type is nil");
    return;
  }
  // Kinds count from 1 and the list from 0, so kind 3 takes entry 2.
  const char* path = ResPath::ITEM_LIST[static_cast<size_t>(type) - 1];
  ItemBase* item = GameItemManager::Instance().Spawn<ItemBase>(path, path);
  if (!item) return;
  item->Init({pos.x, pos.y, 0}, type, dir, isPlayer);
}

std::vector<int> CoinManager::ForwardItem() const {
  return {WeakenVenom, FastFireRate, EnhanceBulletDamage, CoinBullet, ItemWingman};
}

}  // namespace drovelGame
