#pragma once

#include "engine/mvc/Mediator.h"
#include "engine/store/KeyValueStore.h"
#include "game/battle/BattleItemManager.h"
#include "game/core/BattleItemPrefsData.h"
#include "game/core/PlayerPrefs.h"
#include "tests/game/battle/craft/CraftFixture.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace drovelGame::testing {

// Writes one line per booster notification: "start <id>", "timeout <id>", "propshop tip <bool>".
// Keeps the last booster that started, as the HUD would.
class BoosterNotices : public engine::mvc::Mediator {
 public:
  explicit BoosterNotices(std::vector<std::string>& lines) : Mediator("BOOSTER_NOTICES"), lines_(lines) {}
  std::vector<std::string> ListNotificationInterests() const override {
    return {Mediators::BATTLE_ITEM_STATE_START, Mediators::BATTLE_ITEM_STATE_TIMEOUT, Mediators::MAIN_PROPSHOP_TIP};
  }
  void HandleNotification(const engine::mvc::Notification& notification) override {
    const std::string& name = notification.GetName();
    if (name == Mediators::BATTLE_ITEM_STATE_START) {
      const auto* item = notification.BodyRecord<engine::Ref<BattleItemBase>>();
      started = item ? *item : nullptr;
      lines_.push_back(fmt::format("start {}", started ? started->ItemId : -1));
    } else if (name == Mediators::BATTLE_ITEM_STATE_TIMEOUT) {
      lines_.push_back(fmt::format("timeout {}", notification.BodyInt(-1)));
    } else {
      lines_.push_back(fmt::format("propshop tip {}", notification.BodyBool()));
    }
  }
  engine::Ref<BattleItemBase> started;

 private:
  std::vector<std::string>& lines_;
};

// The craft in a running level, a BattleItem table of the five boosters (times 15, 12, 10, 8 and
// 3 s) and the stored stock of an empty store, loaded as start-up loads it.
class BoostersFixture : public CraftFixture {
 protected:
  using GD = GameGlobalData;
  using Id = BattleItemManager::BattleItemIdType;

  BoostersFixture() {
    PlayerPrefs::Use(&store);
    GameJson::Instance().BattleItemJson.Assign({{1, "damage", 15, 30, "Fire power up"},
                                                {2, "rate", 12, 30, "Fire rate up"},
                                                {3, "weaken", 10, 20, "Weaken virus"},
                                                {4, "shield", 8, 40, "Protective shield"},
                                                {5, "wave", 3, 20, "Ultrasonic wave"}});
    auto notices = std::make_unique<BoosterNotices>(lines);
    notices_ = notices.get();
    ApplicationFacade::Instance().RegisterMediator(std::move(notices));
    LoadStock();
    StartLevel();
  }
  ~BoostersFixture() override {
    Singletons::ResetAll();
    PlayerPrefs::Use(nullptr);
  }

  // As start-up does: the stored counts into the store's object.
  static void LoadStock() {
    GD::BattleItemData = std::make_unique<BattleItemPrefsData>();
    GD::BattleItemData->InitLoadData();
  }
  void StartLevel() {
    GD::GameState = GameState::Gaming;
    PlayerManager::Instance().LeaderRest();
  }
  void Own(Id id, int count) { GD::BattleItemData->SaveOwnBattleItem(static_cast<int>(id), count); }
  bool Use(Id id) { return manager().ConsumeItem(static_cast<int>(id)); }
  int Owned(Id id) const { return GD::BattleItemData->GetOwnBattleItem(static_cast<int>(id)); }
  static BattleItemManager& manager() { return BattleItemManager::Instance(); }
  static BattleItemPrefsData& data() { return *GD::BattleItemData; }
  // The booster that started last.
  BattleItemBase* started() const { return notices_->started.Get(); }

  engine::KeyValueStore store{":memory:"};
  std::vector<std::string> lines;
  Player& player = Spawn();

 private:
  BoosterNotices* notices_ = nullptr;
};

}  // namespace drovelGame::testing
