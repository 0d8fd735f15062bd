#pragma once

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/ScriptedAds.h"
#include "engine/store/KeyValueStore.h"
#include "game/battle/BallManger.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/ConfigTables.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/core/UIViewManager.h"
#include "game/core/config/GameJson.h"
#include "game/services/AdManager.h"
#include "tests/game/GameFixture.h"
#include "tests/game/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace drovelGame::testing {

// A level facade that only counts the releases the HUD lets go.
class CountingBall : public BallManger {
 public:
  void Invading() override { ++invadings; }
  void Clean() override { ++cleans; }
  int invadings = 0;
  int cleans = 0;
};

// The real config tables, the game's components and the view manager's layers in an empty scene,
// the player state on a fresh store, scripted videos, a counting level facade, and one screen of
// type V registered under `name`; the notifications in `logged` are recorded in `sent`.
template <class V>
class HudFixture : public GameFixture {
 protected:
  HudFixture(std::string name, std::vector<std::string> logged) : name_(std::move(name)) {
    EXPECT_TRUE(ConfigTables::Instance().Init());
    GameGlobalData::InitPlayerPrefs();
    auto countingBall = std::make_unique<CountingBall>();
    ball = countingBall.get();
    Singleton<BallManger>::Install(std::move(countingBall));
    AdManager::UseService(&ads);
    views().Init();
    views().RegisterView(name_, std::make_unique<V>());
    ApplicationFacade::Instance().RegisterMediator(RecordNames("NAME_LOG", std::move(logged), sent));
  }
  ~HudFixture() override { AdManager::UseService(nullptr); }

  static UIViewManager& views() { return UIViewManager::Instance(); }
  V& Show() {
    views().ShowView(name_);
    return *views().GetView<V>(name_);
  }
  template <class M>
  static M* Mediator(const std::string& name) {
    return ApplicationFacade::Instance().RetrieveMediatorAs<M>(name);
  }
  static void Send(const std::string& name, engine::mvc::Body body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  void SetAds(engine::AdsScript::Answer answer, bool ready = true) {
    engine::AdsScript script;
    script.answer = answer;
    script.ready = ready;
    ads.SetScript(script);
  }
  int Count(const std::string& name) const { return static_cast<int>(std::count(sent.begin(), sent.end(), name)); }
  engine::log::Capture log;
  engine::ScriptedAds ads{world.dispatcher()};
  CountingBall* ball = nullptr;
  std::vector<std::string> sent;

 private:
  std::string name_;
};

}  // namespace drovelGame::testing
