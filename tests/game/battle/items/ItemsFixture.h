/*
 * Prepares the scene, the layers and a notification counter for tests of pooled items, and gives
 * them short ways to reach the pool, the coin manager and the layers. The constructor sets up the
 * layers before a test body can ask for one. The helpers read the pool's own lists, so they see
 * objects however they were spawned.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/mvc/Mediator.h"
#include "engine/store/KeyValueStore.h"
#include "game/battle/CoinManager.h"
#include "game/battle/GameItemManager.h"
#include "game/battle/items/FloatGold.h"
#include "game/core/ApplicationFacade.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/ResPath.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"
#include "tests/game/GameFixture.h"
#include "tests/game/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace drovelGame::testing {

// The game's layers in an empty scene, the player state on a fresh store, the item templates of the
// game's assets, and a count of the coin notifications.
class ItemsFixture : public GameFixture {
 protected:
  ItemsFixture() {
    // A fixed seed makes the random choices the same in each run.
    world.random().Seed(7);
    UIViewManager::Instance().Init();
    ApplicationFacade::Instance().RegisterMediator(RecordNotifications(
        "ITEM_NOTICES", {Mediators::VIEW_GET_COIN_ANI, Mediators::SET_TEMPCOIN},
        [this](const engine::mvc::Notification& notification) { ++notices[notification.GetName()]; }));
  }

  static GameItemManager& pool() { return GameItemManager::Instance(); }
  static CoinManager& coins() { return CoinManager::Instance(); }
  // Dereferences the lookup directly, so the key must belong to a layer that Init has set up.
  static engine::Transform& layer(int key) { return *UIViewManager::Instance().GetLayerTran(key); }

  // The pooled objects of a key that are in use.
  static std::vector<GameItem*> InUse(const std::string& key) {
    std::vector<GameItem*> used;
    for (GameItem* item : pool().Items(key)) {
      if (!item->IsDirty()) used.push_back(item);
    }
    return used;
  }
  static std::vector<FloatGold*> CoinsInUse() {
    std::vector<FloatGold*> used;
    // An object under the coin key that is no FloatGold would appear here as a null entry, not be
    // skipped.
    for (GameItem* item : InUse(ResPath::FLOATCOIN)) used.push_back(dynamic_cast<FloatGold*>(item));
    return used;
  }
  static bool IsParked(const GameItem& item) {
    const engine::Vec3 at = item.transform().localPosition();
    // Exact comparison works because a float holds 5000 without rounding.
    return at.x == 5000 && at.y == 5000;
  }
  // Distance in the plane; the z of the first point is ignored.
  static float Distance(engine::Vec3 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

  // A name never sent reads as 0, because the map's lookup adds a zero entry. That is also why
  // this is not const.
  int Notices(const std::string& name) { return notices[name]; }
  engine::log::Capture log;
  std::map<std::string, int> notices;
};

}  // namespace drovelGame::testing
