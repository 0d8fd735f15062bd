/*
 * Drives a run from the home screen through play to its result, one handler for each notification.
 * A command object is short-lived, so what must last between notifications sits in GameGlobalData,
 * GameAnalysisData and the managers, and delayed steps use callbacks that hold no command. A pass
 * sets the Result state at once, while a fail leaves the state at Gaming so that the player can
 * still be revived; only GAME_RESULT then ends the run. The next GAME_MAIN looks at the state it
 * finds to choose between cleaning up after a run and the first entry.
 */
#include "game/flow/GameCommand.h"

#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "game/battle/BallManger.h"
#include "game/battle/BattleItemManager.h"
#include "game/battle/BulletManager.h"
#include "game/battle/CoinManager.h"
#include "game/battle/GameItemManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/WeaponMaxManager.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/flow/GameProxy.h"
#include "game/core/Mediators.h"
#include "game/core/GamePlatform.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/Proxys.h"
#include "game/core/ReloadDataManager.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/economy/DailyTaskHandle.h"
#include "game/economy/DiamondManager.h"
#include "game/economy/LuckyDrawManager.h"
#include "game/economy/TimeRefreshTask.h"
#include "game/screens/DialogueManager.h"
#include "game/screens/TutorialManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustConfig.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/GameAnalysisData.h"
#include "game/services/UmConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

// Real time, untouched by timeScale, so play time is measured the same at any game speed. Gives 0
// when there is no current world.
float UnscaledRealTime() {
  const engine::World* world = engine::World::Current();
  return world ? static_cast<float>(world->time().realtimeSinceStartup()) : 0.f;
}

void SetTimeScale(float scale) {
  if (engine::World* world = engine::World::Current()) world->time().timeScale = scale;
}

// A one-shot timer in scaled time that acts only if the flow is still in the state it was armed in:
// a player who left the run meanwhile must not see its result. The callback must not reach the
// command, which is gone by then.
void AfterIn(GameState armedIn, float seconds, std::function<void()> callback) {
  // Without a world the callback is dropped, not run at once.
  engine::World* world = engine::World::Current();
  if (!world) return;
  world->timers().Once(
      seconds,
      [armedIn, callback = std::move(callback)] {
        // The state is compared when the timer fires, not when it is armed. After a pass, for
        // example, the timer waits 1.5 seconds for Result; if GAME_MAIN has set Main by then,
        // BATTLE_PASS_GAME is not sent.
        if (GD::GameState == armedIn) callback();
      },
      engine::Owner::World());
}

// Goes through the facade, so a handler here can start another command, as GameStart does with
// DIALOGUE_CHECK_START.
void Send(const char* name, engine::mvc::Body body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

std::string ActualLevelText() { return std::to_string(GD::ActualLevel()); }

// A tagged analytics argument: key, '@', value.
std::string Tag(const char* key, const auto& value) { return fmt::format("{}@{}", key, value); }

}  // namespace

// Compares the text of the names, not their addresses. Only GAME_CONTINUE reads the body, as the
// integer handed on to GameContinue.
void GameCommand::Execute(const engine::mvc::Notification& notification) {
  const std::string& name = notification.GetName();
  if (name == Commands::GAME_MAIN) {
    GameMain();
  } else if (name == Commands::GAME_START) {
    GameStart();
  } else if (name == Commands::GAME_PASS) {
    GamePass();
  } else if (name == Commands::GAME_FAIL) {
    GameFail();
  } else if (name == Commands::GAME_CONTINUE) {
    GameContinue(notification.BodyInt());
  } else if (name == Commands::GAME_RESULT) {
    GameResult();
  }
}

void GameCommand::GameMain() {
  // Read before the state is overwritten: it is the only sign here of whether a finished run has
  // to be cleaned up.
  const GameState previous = GD::GameState;
  // Setting Main this early also disarms the timers armed in Gaming or Result, as AfterIn checks
  // the state when they fire.
  GD::GameState = GameState::Main;
  TimeRefreshTask::Instance().DoRefresh();
  DiamondManager::Instance().Clean();

  if (previous == GameState::Result) {
    CleanUpAfterRun();
  } else {
    EnterFirstTime();
  }

  UIViewManager& views = UIViewManager::Instance();
  views.ShowView(Views::MAIN_VIEW, Mediators::MAIN_INIT);
  Send(Commands::PORPERTY_SHOW);
  Send(Mediators::BATTLE_VIEW_INIT);
  // Reached on each entry to the home screen, not just at launch, so the same login is reported
  // here more than once in a session.
  DailyTaskHandle::Instance().AddProgress(DailyTaskType::DailyLogin, 1);
  Send(Mediators::MAIN_TASK_TIP);
  if (GamePlatform::IsIOS()) views.ShowView(Views::LEVEL_VIEW, Mediators::LEVEL_VIEW_SHOW);
}

// What one run gathers (its coins, hit counts, pickups, revives, play time), set back for the next:
// when a level starts and again when the run is over.
void GameCommand::ResetRunState() {
  GD::CurGetCoin = 0;
  GD::ShowValue = 0;
  GD::NeedHitCount = 0;
  GD::HitCount = 0;
  GD::HitCountHp = 0;
  GD::IsDie = false;
  GD::IsHurt = false;
  GD::ReviveCount = 0;
  GD::DropItemsInLevel = 0;
  GD::ItemsInCurrentLevel.clear();
  GD::CoinInCurrentLevel.clear();
  GD::GetDropItemsInGame.clear();
  GameAnalysisData::TotalGameTime = 0;
  GameAnalysisData::UseRetry = false;
}

void GameCommand::CleanUpAfterRun() {
  ResetRunState();
  // The count goes down by one for each finished run and rests at zero: 2 becomes 1, then 0, and
  // the check keeps 0 from turning into -1.
  if (GD::FreeUpGradeCount != 0) GD::FreeUpGradeCount -= 1;
  GD::SetCurHeartCount(1);

  GameItemManager::Instance().CleanAllItems();
  PlayerManager::Instance().Reset(true);
  BallManger::Instance().Clean();
  Send(Mediators::BG_CHANGE);

  TutorialManager::Instance().InitStart();
  if (GD::TutorialState == 1) Send(Commands::TUTORIAL_SET_STEP);

  UIViewManager& views = UIViewManager::Instance();
  views.SetLayerPos(1, engine::Vec3{0, 0, 0});
  if (ShouldAskForRating()) views.ShowView(Views::GRADE_VIEW);

  AdjustConfig::Instance().FinishLvTrack();
  // The used items are reported before the next line clears them; the other way round the report
  // would be empty.
  GameAnalysisData::UseItem(BattleItemManager::Instance().GetUseItems());
  BattleItemManager::Instance().CleanUseItem();
  ReloadDataManager::Instance().SetData();
}

// True on every tenth level counted from 1, so 11 and 21 qualify (21 % 10 is 1) while 20 and 22 do
// not. CurLevel must also have reached 5, which is a separate number from ActualLevel. A level
// equal to ActualLevelReject is skipped, and iOS does not get this view from here.
bool GameCommand::ShouldAskForRating() {
  const int actualLevel = GD::ActualLevel();
  return !GamePlatform::IsIOS() && GD::IsEvaluate == 0 && actualLevel % 10 == 1 && GD::CurLevel >= 5 &&
         GD::ActualLevelReject != actualLevel;
}

void GameCommand::EnterFirstTime() {
  const bool newPlayer = GD::PlayerType == 0;
  AnalyzeSdk& analytics = AnalyzeSdk::Instance();
  analytics.OnEventByArgs(UmConfig::GameBaseLoadSuc, {newPlayer ? "type@新手登录首页" : "type@登录首页"});
  // curTime is stamped in GameManager::Awake, so this is the time from start-up to the home
  // screen.
  const int64_t loadTime = GD::GetTimestamp() - GD::curTime;
  analytics.OnEventValue(UmConfig::GameBaseLoadTime, {newPlayer ? "type@新手第一次加载" : "type@加载"},
                         static_cast<int>(std::clamp<int64_t>(loadTime, INT_MIN, INT_MAX)));
  GameAnalysisData::SendLoginSuc(GD::PlayerType, loadTime);

  // Only an empty heart count is refilled here, whereas CleanUpAfterRun sets it to 1 whatever it
  // was.
  if (GD::CurHeart == 0) GD::SetCurHeartCount(1);

  UIViewManager& views = UIViewManager::Instance();
  PlayerManager::Instance().LeaderSpawn();
  views.ShowView(Views::BATTLE_VIEW);
  LuckyDrawManager::Instance().InitList();
  if (DialogueManager::Instance().CanShowFirstNpc()) views.ShowView(Views::STORY_VIEW, Mediators::STORY_VIEW_SHOW);
}

void GameCommand::GameStart() {
  Send(Mediators::BATTLE_WALL_ACTIVE);
  // Comes before the level data is set and the run starts, so the new level's values are not
  // wiped.
  ResetRunState();
  GameAnalysisData::StartGameTime = UnscaledRealTime();
  GD::startGame = true;
  GD::IsFirstStart = false;
  // PlayerType 0 is treated as a new player, here as in EnterFirstTime and SetUmStart.
  SetUmStart(GD::PlayerType == 0 ? "type@新手战斗" : "type@战斗");
  GD::GameState = GameState::Gaming;

  // Moves MaxWeaponState from 1 to 2 only if the temporary weapon is the one now equipped. The
  // test for a negative ID keeps two equal negative values from counting as a match.
  if (GD::TempWeaponID >= 0 && GD::TempWeaponID == GD::WeaponID && GD::MaxWeaponState == 1) {
    GD::MaxWeaponState = 2;
  }
  ApplicationFacade& facade = ApplicationFacade::Instance();
  if (auto* proxy = facade.RetrieveProxyAs<GameProxy>(Proxys::GAMING)) proxy->SetLevelData();

  PlayerManager& player = PlayerManager::Instance();
  player.LeaderRest();
  player.SetWeaponsShooting(true);
  UIViewManager& views = UIViewManager::Instance();
  views.HideView(Views::MAIN_VIEW, Mediators::MAIN_HIDE);
  views.HideView(Views::PROPERTY_VIEW);
  player.LeaderScale();

  GD::SetTutorial();
  if (GD::ActualLevel() == 1 && GD::IsTutorialNew()) Send(Commands::TUTORIAL_SET_STEP);

  // The action runs after the pre-level lines, when this command is long gone.
  Send(Commands::DIALOGUE_CHECK_START, [] {
    if (auto* proxy = ApplicationFacade::Instance().RetrieveProxyAs<GameProxy>(Proxys::GAMING)) proxy->Start();
  });
}

void GameCommand::GamePass() {
  // A level is passed only in play with the craft up: the last virus can fall while the craft is
  // down (a blast, a chain of them), and the revive then brings the pass (GameContinue); a level
  // given up or already passed is not passed again.
  if (GD::GameState != GameState::Gaming || GD::IsDie) return;
  // The fail count, the new level and the slot progress are stored together.
  PlayerPrefs::Transaction transaction;
  GameAnalysisData::AddTotalGameTime();
  // Must come before AddCurLevel, because the reports name the level just played. It also sends
  // the fail count before setting it back to zero.
  SetUmLevelSuccess();
  // Put back before the timer below is armed, so its 1.5 seconds of scaled time pass at the normal
  // game speed and not at a leftover one.
  SetTimeScale(GD::GAME_TIMESCALE);
  GD::IsGameAuto = false;
  PlayerManager::Instance().PauseLeader(false, false);
  BulletManager::Instance().Clean();
  // From here on a second GAME_PASS is turned away by the check at the top, so the level and the
  // slot progress go up once.
  GD::GameState = GameState::Result;
  GD::AddCurLevel(1);
  GD::SetSlotProgress(GD::SlotProgress + 1);
  GameItemManager::Instance().CleanAllItems();
  BattleItemManager::Instance().EndAllEffects();
  AfterIn(GameState::Result, 1.5f, [] { Send(Mediators::BATTLE_PASS_GAME); });
  DailyTaskHandle::Instance().AddProgress(DailyTaskType::PassLevel_5, 1);
  WeaponMaxManager::Instance().ShowMaxWeapon(true);
}

// The run is not over yet: neither the state nor the stored progress changes here. GAME_CONTINUE
// can resume it from this point, and GAME_RESULT closes it.
void GameCommand::GameFail() {
  GameAnalysisData::AddTotalGameTime();
  SetTimeScale(GD::GAME_TIMESCALE);
  GD::IsGameAuto = false;
  AnalyzeSdk::Instance().OnEventByArgs(UmConfig::GetADSFailed, {"type@2"});
  // Armed for Gaming because a fail leaves that state in place. If GAME_RESULT or GAME_MAIN
  // arrives within the second, the state differs and the offer does not open.
  AfterIn(GameState::Gaming, 1.f, &GameCommand::DelayOpenResult);

  BulletManager::Instance().Clean();
  // Pause, not Stop: GameContinue resumes the balls with Continue, while GameResult uses Stop. The
  // wingman is paced the same way, with WingmanPause and WingmanPlay.
  BallManger::Instance().Pause();
  PlayerManager& player = PlayerManager::Instance();
  player.PauseLeader(false, false);
  player.LeaderHurt();
  player.WingmanPause();
  for (CoinManager::Type kind :
       {CoinManager::FastFireRate, CoinManager::WeakenVenom, CoinManager::EnhanceBulletDamage}) {
    player.LeaderDropItems(kind);
  }
  WeaponMaxManager::Instance().ShowMaxWeapon(false);
}

void GameCommand::DelayOpenResult() {
  UIViewManager::Instance().ShowView(Views::RESULT_VIEW);
  // While revives are left, the offer depends on two answers. Video and diamonds give
  // DIAMOND_CONTINUE_INIT, video alone CONTINUE_INIT, diamonds alone CONTINUE_INIT_NOAD, and
  // neither gives DIE_INIT. With a maximum of 1, the first fail (count 0) comes here and the
  // second (count 1) goes to the last branch.
  if (GD::ReviveCount < GD::ReviveCountMax) {
    const bool videoReady = AdManager::Instance().IsLoad(GD::AD_VEDIO, "retry");
    DiamondManager& diamonds = DiamondManager::Instance();
    const bool diamondsEnough = diamonds.IsEnough(diamonds.CalCostDiamondRetry());
    if (videoReady) {
      Send(diamondsEnough ? Mediators::DIAMOND_CONTINUE_INIT : Mediators::CONTINUE_INIT);
    } else {
      AnalyzeSdk::Instance().OnEventByArgs(UmConfig::GetADSFailed, {"type@1"});
      Send(diamondsEnough ? Mediators::CONTINUE_INIT_NOAD : Mediators::DIE_INIT);
    }
  } else {
    Send(GamePlatform::IsIOS() ? Mediators::DIE_INIT : Mediators::CONTINUE_INIT_NOAD);
  }
}

void GameCommand::GameContinue(int useItem) {
  // Reported first, so the progress sent is the one at which the player went down.
  SetUmContinue(useItem);
  // Has to be cleared before the GamePass call at the end, which returns at once while IsDie is
  // set.
  GD::IsDie = false;
  GD::SetCurHeartCount(1);
  PlayerManager& player = PlayerManager::Instance();
  player.ContinueLeader(true, true);
  BallManger::Instance().Continue();
  player.WingmanPlay();
  // GameFail has already called AddTotalGameTime for the stretch before the crash, so the clock
  // starts afresh at the revive.
  GameAnalysisData::StartGameTime = UnscaledRealTime();
  GameAnalysisData::UseRetry = true;
  GD::ReviveCount += 1;
  // Catches a level whose last hit was counted while the craft was down. With 40 hits needed, a
  // revive at 40 passes at once and one at 39 plays on. The test for a positive need matters
  // because a reset leaves both counts at 0, and 0 >= 0 would pass a level that has no target yet.
  if (GD::NeedHitCount > 0 && GD::HitCount >= GD::NeedHitCount) GamePass();
}

// Ends a run that was not won. Slot progress goes up by one as it does after a pass, but the level
// stays, so the next start plays it again. The transaction covers the fail count and the slot
// progress.
void GameCommand::GameResult() {
  PlayerPrefs::Transaction transaction;
  GameAnalysisData::StartGameTime = UnscaledRealTime();
  GameAnalysisData::AddTotalGameTime();
  SetUmLevelFial();
  GD::GameState = GameState::Result;
  GD::IsDie = false;
  BallManger::Instance().Stop();
  GD::SetSlotProgress(GD::SlotProgress + 1);
  Send(Mediators::BATTLE_END_GAME);
  PlayerManager::Instance().WingmanOut();
  BattleItemManager::Instance().EndAllEffects();
}

void GameCommand::SetUmStart(const std::string& type) {
  AnalyzeSdk& analytics = AnalyzeSdk::Instance();
  analytics.StartLevel(ActualLevelText());
  std::vector<std::string> args = UmConfig::SetCommonParam();
  args.push_back(type);
  analytics.OnEventByArgs(UmConfig::StartBattle, args);
  // A new player's start is sent twice: once with the common parameters and once as its own event
  // carrying the type alone.
  if (GD::PlayerType == 0) analytics.OnEventByArgs(UmConfig::GameBaseBattle, {type});
  GameAnalysisData::SendStartBattle(GD::PlayerType, GD::isCanUpadteMain, GD::isCanUpadteCoin, GD::isCanUpadteWeapon);
}

void GameCommand::SetUmLevelSuccess() {
  AnalyzeSdk& analytics = AnalyzeSdk::Instance();
  analytics.FinishLevel(ActualLevelText());
  analytics.OnEventByArgs(UmConfig::BattleSuc, {Tag("failedtimes", GD::FailCount), Tag("lvId", GD::CurLevel)});
  GD::SetFailCount(0);
  // A won level reports a progress of 1; a lost one sends the value from GetCurHitCountPro in the
  // same place.
  GameAnalysisData::SendEndBattle(true, 1);
  GD::MoveDistance = 0;
}

void GameCommand::SetUmLevelFial() {
  AnalyzeSdk& analytics = AnalyzeSdk::Instance();
  analytics.FailLevel(ActualLevelText());
  // Raised on each lost run and set back to 0 by SetUmLevelSuccess, so a pass after three losses
  // reports 3.
  GD::AddFailCount(1);
  const float progress = GD::GetCurHitCountPro();
  analytics.OnEventByArgs(UmConfig::BattleFailed, {Tag("progress", progress), Tag("lvId", GD::CurLevel)});
  GameAnalysisData::SendEndBattle(false, progress);
  GD::MoveDistance = 0;
}

void GameCommand::SetUmContinue(int type) {
  const float progress = GD::GetCurHitCountPro();
  std::vector<std::string> args = UmConfig::SetCommonParam();
  args.push_back(Tag("progress", progress));
  args.push_back(Tag("useItem", type));
  AnalyzeSdk::Instance().OnEventByArgs(UmConfig::BattleRetry, args);
  GameAnalysisData::SendRetry(progress);
}

}  // namespace drovelGame
