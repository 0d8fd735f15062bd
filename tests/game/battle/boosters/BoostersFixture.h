/*
 * Puts the craft into a running level with a known booster table and an empty stock, and gives the
 * tests short calls to own, use and count boosters. A recorder mediator turns the start, time-out
 * and shop notices into text in `lines` and keeps the booster that started last. The booster state
 * is global and can be rebuilt from the store at any point, which is how a test sees what was
 * really saved.
 */
#pragma once

#include "engine/mvc/Mediator.h"
#include "engine/store/KeyValueStore.h"
#include "game/battle/BattleItemManager.h"
#include "game/core/BattleItemPrefsData.h"
#include "game/core/PlayerPrefs.h"
#include "tests/game/battle/craft/CraftFixture.h"
#include "tests/game/NotificationRecorder.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace drovelGame::testing {

// The craft in a running level, a BattleItem table of the five boosters (times 15, 12, 10, 8 and
// 3 s) and the stored stock of an empty store, loaded as start-up loads it.
class BoostersFixture : public CraftFixture {
 protected:
  using GD = GameGlobalData;
  using Id = BattleItemManager::BattleItemIdType;

  // The order matters: the table comes first because LoadStock makes entries only for its ids. The
  // craft is there already, since member initialisers run before this body.
  BoostersFixture() {
    GameJson::Instance().BattleItemJson.Assign({{1, "damage", 15, 30, "Fire power up"},
                                                {2, "rate", 12, 30, "Fire rate up"},
                                                {3, "weaken", 10, 20, "Weaken virus"},
                                                {4, "shield", 8, 40, "Protective shield"},
                                                {5, "wave", 3, 20, "Ultrasonic wave"}});
    // Keeps the last booster that started, as the HUD would.
    ApplicationFacade::Instance().RegisterMediator(RecordNotifications(
        "BOOSTER_NOTICES",
        {Mediators::BATTLE_ITEM_STATE_START, Mediators::BATTLE_ITEM_STATE_TIMEOUT, Mediators::MAIN_PROPSHOP_TIP},
        [this](const engine::mvc::Notification& notification) {
          const std::string& name = notification.GetName();
          if (name == Mediators::BATTLE_ITEM_STATE_START) {
            const auto* item = notification.BodyRecord<engine::Ref<BattleItemBase>>();
            // A start notice without a booster in its body clears the last one and is written as
            // "start -1".
            started_ = item ? *item : nullptr;
            lines.push_back(fmt::format("start {}", started_ ? started_->ItemId : -1));
          } else if (name == Mediators::BATTLE_ITEM_STATE_TIMEOUT) {
            lines.push_back(fmt::format("timeout {}", notification.BodyInt(-1)));
          } else {
            lines.push_back(fmt::format("propshop tip {}", notification.BodyBool()));
          }
        }));
    LoadStock();
    StartLevel();
  }

  // As start-up does: the stored counts into the store's object.
  static void LoadStock() {
    // A new object also drops effect values held only in memory, so nothing but the stored data
    // carries over.
    GD::BattleItemData = std::make_unique<BattleItemPrefsData>();
    GD::BattleItemData->InitLoadData();
  }
  // Boosters are refused in the Main, Pass and Result states, so the level has to be in Gaming
  // before any use.
  void StartLevel() {
    GD::GameState = GameState::Gaming;
    PlayerManager::Instance().LeaderRest();
  }
  // Adds to the count rather than setting it: Own(id, 3) and then Own(id, -1) leave 2. The result
  // is stored at once.
  void Own(Id id, int count) { GD::BattleItemData->SaveOwnBattleItem(static_cast<int>(id), count); }
  // Returns false when the use is refused, and the stock is then left alone.
  bool Use(Id id) { return manager().ConsumeItem(static_cast<int>(id)); }
  int Owned(Id id) const { return GD::BattleItemData->GetOwnBattleItem(static_cast<int>(id)); }
  static BattleItemManager& manager() { return BattleItemManager::Instance(); }
  static BattleItemPrefsData& data() { return *GD::BattleItemData; }
  // The booster that started last.
  BattleItemBase* started() const { return started_.Get(); }

  // One line for each notice, oldest first, such as "start 1", "timeout 1" or "propshop tip true".
  // Tests clear it to look at a later stretch alone.
  std::vector<std::string> lines;
  Player& player = Spawn();

 private:
  // Stays set after the booster's time-out, so a test can still read its state then; null until
  // the first start.
  engine::Ref<BattleItemBase> started_;
};

}  // namespace drovelGame::testing
