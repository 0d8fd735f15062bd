/*
 * Brings the game up in two steps: Awake loads the tables, stored data, views, sounds and effects,
 * and Start opens the first screens and hands over to GameCommand with GAME_MAIN. The settings of
 * the scene component are copied into GameGlobalData first, where other code can read them. A
 * failure to load the config tables ends Awake early and leaves an error text, and Start opens
 * nothing while that text is set. An optional configuration request runs alongside and may bring
 * up a download dialog later.
 */
#include "game/flow/GameManager.h"

#include "engine/core/World.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/EffectManager.h"
#include "game/battle/effects/BombEffect.h"
#include "game/battle/effects/HitEffect.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/AudioManager.h"
#include "game/core/Commands.h"
#include "game/core/ConfigTables.h"
#include "game/core/GameGlobalData.h"
#include "game/core/language/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/PlaceholderView.h"
#include "game/core/GamePlatform.h"
#include "game/core/ReloadDataManager.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/flow/StoredState.h"
#include "game/screens/BattleView.h"
#include "game/screens/ConversionView.h"
#include "game/screens/LuckyDrawBoxView.h"
#include "game/screens/PropShopView.h"
#include "game/screens/ShopView.h"
#include "game/screens/TestView.h"
#include "game/screens/DailyTaskView.h"
#include "game/screens/DialogView.h"
#include "game/screens/DialogueView.h"
#include "game/screens/StoryView.h"
#include "game/screens/TutorialView.h"
#include "game/screens/GameTest.h"
#include "game/screens/GradeView.h"
#include "game/screens/LevelView.h"
#include "game/screens/ResultView.h"
#include "game/screens/MainView.h"
#include "game/screens/PropertyView.h"
#include "game/screens/TipView.h"
#include "game/screens/VipView.h"
#include "game/screens/backdrop/BackgroundView.h"
#include "game/screens/backdrop/OldBackgroundView.h"
#include "game/services/UrlController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

// The screens' view classes come with the screens; until then each is a placeholder of that name.
std::unique_ptr<UIView> MakeView(const std::string& className) {
  if (className == "BattleView") return std::make_unique<BattleView>();
  if (className == "ResultView") return std::make_unique<ResultView>();
  if (className == "MainView") return std::make_unique<MainView>();
  if (className == "PropertyView") return std::make_unique<PropertyView>();
  if (className == "GradeView") return std::make_unique<GradeView>();
  if (className == "TipView") return std::make_unique<TipView>();
  if (className == "ShopView") return std::make_unique<ShopView>();
  if (className == "PropShopView") return std::make_unique<PropShopView>();
  if (className == "ConversionView") return std::make_unique<ConversionView>();
  // The text must match the one in RegisterViews letter for letter; here it begins with "Luck",
  // not "Lucky".
  if (className == "LuckDrawBoxView") return std::make_unique<LuckDrawBoxView>();
  if (className == "DailyTaskView") return std::make_unique<DailyTaskView>();
  if (className == "VipView") return std::make_unique<VipView>();
  if (className == "DialogView") return std::make_unique<DialogView>();
  if (className == "DialogueView") return std::make_unique<DialogueView>();
  if (className == "StoryView") return std::make_unique<StoryView>();
  if (className == "TutorialView") return std::make_unique<TutorialView>();
  if (className == "BackgroundView") return std::make_unique<BackgroundView>();
  if (className == "OldBackgroundView") return std::make_unique<OldBackgroundView>();
  if (className == "LevelView") return std::make_unique<LevelView>();
  if (className == "TestView") return std::make_unique<TestView>();
  // An unknown name is not an error: a misspelt one still compiles and quietly yields a
  // placeholder in place of the real screen.
  return std::make_unique<PlaceholderView>(className);
}

// Depends on testState alone. The isTest flag is a separate switch: it opens the debug screen,
// while this one runs GameTest::Init and keeps the music from starting.
bool InTestMode() { return GD::GameTest != GameTestState::NoTest; }

}  // namespace

void GameManager::Awake() {
  // The starting point for the load time that GameCommand::EnterFirstTime reports.
  GD::curTime = GD::GetTimestamp();
  GD::GameTest = testState;
  GD::IsGameManagerTest = isTest;
  GD::WithOutSDK = withOutSDK;
  world().time().targetFrameRate = 60;
  BattleLayers::Apply(world().physics());

  if (const ConfigLoadResult tables = ConfigTables::Instance().Init(); !tables) {
    // The text doubles as the failure flag, since StartUpFailed only asks whether it is empty. A
    // load that fails without a message therefore needs the stock text; otherwise Start would take
    // it for a success and open screens that were never registered.
    startUpError_ = tables.error.empty() ? "the config tables cannot be loaded" : tables.error;
    engine::log::Error("start-up stopped: {}", startUpError_);
    return;
  }
  LanguageManager::Instance().Init();
  InitStoredState();
  ReloadDataManager::Instance().GetData();

  if (UrlController* url = urlController.Get()) {
    url->Init();
    // The answer comes later; it reaches this component only while the component lives.
    url->GetConfig(GD::gamePackName, [self = engine::Ref<GameManager>(this)](const std::string& text) {
      if (GameManager* manager = self.Get()) manager->TestAction(text);
    });
  }

  // Done within the same Awake as the request above, so the dialog view is registered by the time
  // a later answer asks for it.
  RegisterViews();
  UIViewManager::Instance().Init();

  AudioManager::Instance().Init({"bgm_1", "coin", "die", "levelGrade", "win", "hit", "fu1", "fu2", "fu3", "fu4", "fu5",
                                 "bd1", "bd2", "bd3", "bd4", "bd5", "boss"});
  if (InTestMode()) GameTest::Init();
  InitEff();
}

void GameManager::Start() {
  // Awake's early return does not keep Start from being called, so the failure is checked again
  // here.
  if (!StartUpFailed()) JumpToGame(false);
}

void GameManager::RegisterViews() {
  UIViewManager& views = UIViewManager::Instance();
  // Both platforms use the same view name for different classes, so the code that shows the
  // background need not ask which platform it is on.
  views.RegisterView(Views::BACKGROUND_VIEW, MakeView(GamePlatform::IsIOS() ? "BackgroundView" : "OldBackgroundView"));
  // The test and tutorial views are left out on purpose of this table: JumpToGame registers them
  // only when they are needed.
  const std::pair<const char*, const char*> screens[] = {
      {Views::MAIN_VIEW, "MainView"},
      {Views::BATTLE_VIEW, "BattleView"},
      {Views::RESULT_VIEW, "ResultView"},
      {Views::PROPERTY_VIEW, "PropertyView"},
      {Views::DIALOG_VIEW, "DialogView"},
      {Views::GRADE_VIEW, "GradeView"},
      {Views::TASK_VIEW, "DailyTaskView"},
      {Views::TIP_VIEW, "TipView"},
      {Views::CONVERSION_VIEW, "ConversionView"},
      {Views::SHOP_VIEW, "ShopView"},
      {Views::VIP_VIEW, "VipView"},
      {Views::PROPSHOP_VIEW, "PropShopView"},
      {Views::LUCK_BOX_DRAW_VIEW, "LuckDrawBoxView"},
      {Views::DIALOGUE_VIEW, "DialogueView"},
      {Views::LEVEL_VIEW, "LevelView"},
      {Views::STORY_VIEW, "StoryView"},
  };
  for (const auto& [name, className] : screens) views.RegisterView(name, MakeView(className));
}

void GameManager::JumpToGame(bool unused) {
  (void)unused;
  UIViewManager& views = UIViewManager::Instance();
  views.ShowView(Views::BACKGROUND_VIEW, Mediators::BG_INIT);
  views.ShowView(Views::TIP_VIEW);
  // Runs GameCommand::GameMain, which shows the main view and the others that belong to the home
  // screen. The background and the tip view are shown ahead of it.
  ApplicationFacade::Instance().SendNotification(Commands::GAME_MAIN);

  AudioManager& audio = AudioManager::Instance();
  if (!InTestMode()) audio.PlayBgm("bgm_1");
  // Muting sets the volumes to 0 and does not stop the music, which has already been started
  // above.
  if (!GD::IsMusice) audio.SetAllVolume(0, 0);

  if (isTest) {
    ConfigTables::Instance().InitTest();
    views.RegisterView(Views::TEST_VIEW, MakeView("TestView"));
    views.ShowView(Views::TEST_VIEW);
  }
  // With state 3 the tutorial view is not registered at all. With state 1 it is registered and its
  // step is sent at once; with any other value, such as 2, it is only registered. The view has to
  // come before the notification.
  if (GD::TutorialState != 3) {
    views.RegisterView(Views::TUTORIAL_VIEW, MakeView("TutorialView"));
    if (GD::TutorialState == 1) ApplicationFacade::Instance().SendNotification(Commands::TUTORIAL_SET_STEP);
  }
  ReloadDataManager::Instance().SetData();
}

void GameManager::TestAction(const std::string& text) {
  if (text.empty()) return;
  // Stored before the dialog is shown, so the link is already in place when the dialog opens.
  GD::GARDE_URL = text;
  UIViewManager::Instance().ShowView(Views::DIALOG_VIEW, Mediators::DIALOG_DOWNLOAD);
}

void GameManager::InitEff() {
  // The number is the key under which EffectManager takes and owns the handler, so the numbers
  // must stay distinct and agree with those used to ask for an effect.
  EffectManager& effects = EffectManager::Instance();
  effects.AddEffAction(1, std::make_unique<BombEffect>());
  effects.AddEffAction(2, std::make_unique<HitMainEffect>());
  effects.AddEffAction(3, std::make_unique<HitWeaponFireEffect>());
  effects.AddEffAction(4, std::make_unique<HitWeaponLaserEffect>());
  effects.AddEffAction(5, std::make_unique<HitWeaponRocketEffect>());
  effects.AddEffAction(6, std::make_unique<HitWeaponThunderEffect>());
  effects.AddEffAction(7, std::make_unique<HitWeaponBoomerangEffect>());
}

}  // namespace drovelGame
