#pragma once

#include "engine/core/World.h"
#include "engine/platform/ScriptedAds.h"
#include "engine/store/KeyValueStore.h"
#include "engine/util/ManualClock.h"
#include "engine/util/PosixTimeZone.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameClock.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"
#include "game/core/config/GameJson.h"
#include "game/economy/DailyTaskCommand.h"
#include "game/economy/DailyTaskHandle.h"
#include "game/services/AdManager.h"
#include "tests/game/GameFixture.h"
#include "tests/game/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace drovelGame::testing {

// Every notification of the listed names with its body as text ("" for none).
inline std::unique_ptr<NotificationRecorder> BodyLog(std::vector<std::string> names,
                                                     std::vector<std::pair<std::string, std::string>>& sent) {
  return RecordNotifications("BODY_LOG", std::move(names), [&sent](const engine::mvc::Notification& notification) {
    const engine::mvc::Body& body = notification.GetBody();
    std::string text = body.AsString();
    if (text.empty() && body.AsInt(-9999) != -9999) text = std::to_string(body.AsInt());
    sent.emplace_back(notification.GetName(), text);
  });
}

// A launch over an empty store, a scene with the view manager's layers, a clock in Central
// European time (with its daylight-saving days) standing where a test puts it, scripted videos,
// the daily-task command bound to its names and a log of what the daily rules tell the screens.
class DailyFixture : public GameFixture {
 protected:
  DailyFixture() {
    auto manual =
        std::make_unique<engine::ManualClock>(0, std::make_unique<engine::PosixTimeZone>("CET-1CEST,M3.5.0,M10.5.0/3"));
    clock = manual.get();
    GameClock::Set(std::move(manual));
    AdManager::UseService(&ads);
    UIViewManager::Instance().Init();
    ApplicationFacade& facade = ApplicationFacade::Instance();
    for (const char* name :
         {Commands::TASK_GETREWARD, Commands::TASK_UPGRADE, Commands::TASK_GETREWARD_FINAL, Commands::TASK_COIN_MULT}) {
      facade.RegisterCommand<DailyTaskCommand>(name);
    }
    facade.RegisterMediator(
        BodyLog(std::vector<std::string>{Mediators::TIP_ANIM, Mediators::DIALOG_TASK, Mediators::TASK_REWARD,
                                         Mediators::TASK_ITEM_REFRESH, Mediators::MAIN_TASK_TIP},
                sent));
  }
  ~DailyFixture() override {
    AdManager::UseService(nullptr);
    GameClock::Set(nullptr);
  }

  void At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    clock->Set(engine::DateTime::Of(year, month, day, hour, minute, second));
  }
  static void Send(const std::string& name, engine::mvc::Body body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  void Videos(engine::AdsScript::Answer answer) {
    engine::AdsScript script;
    script.answer = answer;
    ads.SetScript(script);
  }
  // Fire-power rows priced 10 x their row, at a rate of 1.
  static void UseFirePowerRows(int count) {
    CoinCostRateStruct rates;
    rates.CostFire = 1;
    GameJson::Instance().CoinCostRateStruct.Assign({rates});
    std::vector<FirePowerStruct> rows(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) rows[static_cast<size_t>(i)].Cost = std::to_string(10 * i);
    GameJson::Instance().FirePowerJson.Assign(std::move(rows));
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& [sentName, body] : sent) n += sentName == name;
    return n;
  }

  static DailyTaskHandle& tasks() { return DailyTaskHandle::Instance(); }
  engine::ManualClock* clock = nullptr;
  engine::ScriptedAds ads{world.dispatcher()};
  std::vector<std::pair<std::string, std::string>> sent;
};

}  // namespace drovelGame::testing
