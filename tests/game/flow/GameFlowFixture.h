#pragma once

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/util/ManualClock.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameClock.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/flow/GameManager.h"
#include "game/core/Mediators.h"
#include "game/core/GamePlatform.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Singleton.h"
#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"
#include "tests/game/core/StandIns.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace drovelGame::testing {

// A fresh launch on Android with an empty store in memory and a clock at a fixed instant; once
// InstallStandIns ran, a Level table of the test's rows and recording stand-ins for the managers
// that the game flow drives.
class GameFlowFixture : public GameFixture {
 protected:
  static constexpr int64_t kLaunchMillis = 1'780'000'000'000;

  GameFlowFixture() {
    GamePlatform::Set(engine::Platform::Android);
    // As the executable does before its scene: start-up instantiates templates of game components.
    auto clock = std::make_unique<engine::ManualClock>(kLaunchMillis);
    // The plain pointer is taken before ownership moves to GameClock, so tests can still change
    // the time.
    this->clock = clock.get();
    GameClock::Set(std::move(clock));
  }
  // Platform and clock would otherwise carry over into the next test. `clock` must not be used
  // after this.
  ~GameFlowFixture() override {
    GamePlatform::Set(engine::Platform::Desktop);
    GameClock::Set(nullptr);
  }

  // Installs the stand-ins; `rows` is the Level table. Call before anything makes the facade.
  void InstallStandIns(std::vector<LevelType> rows = std::vector<LevelType>(10, LevelType::Common)) {
    Singleton<BallManger>::Install(std::make_unique<RecordingBall>(trace));
    Singleton<TimeRefreshTask>::Install(std::make_unique<RecordingDailyReset>(trace));
    Singleton<DailyTaskHandle>::Install(std::make_unique<RecordingTasks>(trace));
    Singleton<GameItemManager>::Install(std::make_unique<RecordingItems>(trace));
    Singleton<BattleItemManager>::Install(std::make_unique<RecordingBoosters>(trace));
    Singleton<PlayerManager>::Install(std::make_unique<RecordingPlayer>(trace));
    auto tablesStandIn = std::make_unique<FakeTables>(trace, std::move(rows));
    // Kept for the test to use after the singleton takes ownership. The same is done for ads,
    // diamonds, analytics and dialogue below.
    tables = tablesStandIn.get();
    Singleton<ConfigTables>::Install(std::move(tablesStandIn));
    Singleton<ReloadDataManager>::Install(std::make_unique<RecordingReload>(trace));
    Singleton<AudioManager>::Install(std::make_unique<RecordingAudio>(trace));
    Singleton<EffectManager>::Install(std::make_unique<RecordingEffects>(trace));
    auto adsStandIn = std::make_unique<ScriptedAds>();
    ads = adsStandIn.get();
    Singleton<AdManager>::Install(std::move(adsStandIn));
    auto diamondsStandIn = std::make_unique<ScriptedDiamonds>(trace);
    diamonds = diamondsStandIn.get();
    Singleton<DiamondManager>::Install(std::move(diamondsStandIn));
    auto analyticsStandIn = std::make_unique<ScriptedAnalytics>(trace);
    analytics = analyticsStandIn.get();
    Singleton<AnalyzeSdk>::Install(std::move(analyticsStandIn));
    auto dialogueStandIn = std::make_unique<ScriptedDialogue>();
    dialogue = dialogueStandIn.get();
    Singleton<DialogueManager>::Install(std::move(dialogueStandIn));
    // Last: the view manager makes the facade, whose level proxy takes the level facade.
    Singleton<UIViewManager>::Install(std::make_unique<RecordingViews>(trace));

    // This call may create the facade, so it comes after the installs. Just the names listed here
    // reach the trace; a test that expects another notification has to add it to the list.
    ApplicationFacade::Instance().RegisterMediator(
        TraceNotifications(trace, std::vector<std::string>{Mediators::BG_INIT,
                                                           Mediators::BG_CHANGE,
                                                           Mediators::MAIN_INIT,
                                                           Mediators::MAIN_HIDE,
                                                           Mediators::MAIN_TASK_TIP,
                                                           Mediators::BATTLE_VIEW_INIT,
                                                           Mediators::BATTLE_WALL_ACTIVE,
                                                           Mediators::BATTLE_PASS_GAME,
                                                           Mediators::BATTLE_END_GAME,
                                                           Mediators::STORY_VIEW_SHOW,
                                                           Mediators::LEVEL_VIEW_SHOW,
                                                           Mediators::CONTINUE_INIT,
                                                           Mediators::DIAMOND_CONTINUE_INIT,
                                                           Mediators::CONTINUE_INIT_NOAD,
                                                           Mediators::DIE_INIT,
                                                           Mediators::DIALOG_DOWNLOAD,
                                                           Mediators::SET_HEART,
                                                           Commands::PORPERTY_SHOW,
                                                           Commands::TUTORIAL_SET_STEP,
                                                           Commands::DIALOGUE_CHECK_START}));
  }

  // The scene object with the start-up component; its start-up runs here, its first screen on the
  // first frame.
  GameManager& CreateScene(bool isTest = false, GameTestState testState = GameTestState::NoTest) {
    engine::GameObject* scene = world.CreateObject("GameManager");
    // Kept inactive while the components are added and their fields set. On an active object
    // start-up could run before `urlController`, `isTest` and `testState` have their values.
    scene->SetActive(false);
    url = scene->AddComponent<RecordingUrl>();
    // Set before activation so that calls made during start-up are recorded.
    url->trace = &trace;
    GameManager* manager = scene->AddComponent<GameManager>();
    manager->urlController = url;
    manager->isTest = isTest;
    manager->testState = testState;
    // Start-up runs inside this call, so its effects are in the trace when the function returns.
    scene->SetActive(true);
    return *manager;
  }

  // Start-up and the first screen, then a clean trace.
  void Launch() {
    CreateScene();
    world.StepFrames(1);
    // Cleared after the first frame, so the trace holds only what the test itself causes. Tests of
    // start-up call CreateScene instead.
    trace.Clear();
  }

  // Goes through the real facade, so registered commands and mediators react as they do in the
  // game.
  void Send(const std::string& name, engine::mvc::Body body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  // Not owned; GameClock holds the object.
  engine::ManualClock* clock = nullptr;
  Trace trace;
  // The scene's object owns this component. The pointer is null until CreateScene runs.
  RecordingUrl* url = nullptr;
  // This pointer and the ones below stay null until InstallStandIns runs. The singletons own the
  // objects, so replacing or resetting those leaves the pointers dangling.
  FakeTables* tables = nullptr;
  ScriptedAds* ads = nullptr;
  ScriptedDiamonds* diamonds = nullptr;
  ScriptedAnalytics* analytics = nullptr;
  ScriptedDialogue* dialogue = nullptr;
};

}  // namespace drovelGame::testing
