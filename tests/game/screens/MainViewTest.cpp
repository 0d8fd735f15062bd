/*
 * Tests the home screen: offline coin income, the diamond video with its cool-down, the side panel
 * that unlocks by level, the chapter label, the saving box and the touch area that starts a run.
 * Enter sets the level and shows the view with MAIN_INIT, which recomputes the screen on each
 * visit. Two clocks are moved separately: the manual clock gives the wall time that amounts and
 * countdowns are worked out from, and stepping the world runs timers and animations. Videos are
 * held until a test answers them, and chosen notifications are recorded in sent.
 */
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/ManualClock.h"
#include "game/core/Commands.h"
#include "game/flow/GameComponents.h"
#include "game/core/GameClock.h"
#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/Views.h"
#include "game/economy/DiamondManager.h"
#include "game/economy/DiamondStorageManager.h"
#include "game/economy/LuckyDrawManager.h"
#include "game/screens/CustomEventHandler.h"
#include "game/screens/MainView.h"
#include "game/services/AdManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/game/core/views/ViewsFixture.h"

#include <gmock/gmock.h>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;
using ::testing::ElementsAre;

constexpr int64_t kNow = 1'780'000'000'000;  // ms since 1970
constexpr int64_t kSecond = 1000;

// Rewarded videos that answer only when the test says so.
class HeldVideos : public AdManager {
 public:
  // Nothing is answered here. The completion is kept, and its place in pending tells a test how
  // many videos were asked for and in what order.
  void ShowVideo(const std::string& id, const std::string& scene, Completion onComplete) override {
    (void)id;
    (void)scene;
    pending.push_back(std::move(onComplete));
  }
  std::vector<Completion> pending;
};

// The home screen on a fresh store at kNow, with an offline-income row of 60 (6 coins a started
// 10 s) and the notifications it sends recorded.
class MainViewTest : public ScreenFixture<MainView> {
 protected:
  // The clock and the video service are moved into their global owners, so the raw pointers are
  // taken first. All of this stands before any test calls Enter, since the screen reads the time
  // and the income row when it is shown.
  MainViewTest() : ScreenFixture(Views::MAIN_VIEW) {
    RegisterGameComponents();
    auto manual = std::make_unique<engine::ManualClock>(kNow);
    clock = manual.get();
    GameClock::Set(std::move(manual));
    CoinLevelStruct row;
    row.OffLine = 60;
    GameJson::Instance().CoinLevelJson.Assign({row});
    auto held = std::make_unique<HeldVideos>();
    videos = held.get();
    Singleton<AdManager>::Install(std::move(held));
    // Just the listed names are recorded. ElementsAre on sent therefore checks the order and the
    // absence of the others in this list, not of every notification.
    ApplicationFacade::Instance().RegisterMediator(
        WatchNotifications("WATCH",
                           std::vector<std::string>{Commands::GAME_START, Mediators::BG_ZOOM,
                                                    Mediators::BATTLE_START_GAME, Mediators::PROPERTY_HIDE_VIEW,
                                                    Mediators::DIALOG_OFFLINE, Mediators::PROPERTY_REFRESH_VIEW},
                           sent));
  }
  // The income table and the clock are global and would otherwise carry over into the next test.
  ~MainViewTest() override {
    GameJson::Instance().CoinLevelJson.Clear();
    GameClock::Set(nullptr);
  }

  // The game flow's "GAME_MAIN": the view shown with "MAIN_INIT".
  MainView& Enter(int actualLevel = 1) {
    GD::CurLevel = actualLevel - 1;
    views().ShowView(Views::MAIN_VIEW, Mediators::MAIN_INIT);
    return *view();
  }
  MainViewMediator& mediator() { return *Mediator<MainViewMediator>(Mediators::MAIN); }
  static void Send(const std::string& name, engine::mvc::Body body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  // Sets the record as if the player had left that many seconds before kNow. It does not take
  // account of a clock already advanced.
  void AwaySince(int64_t seconds) { GD::OfflineTimeRecord = kNow - seconds * kSecond; }
  void Tap(const engine::Ref<engine::Button>& button) { button->onClick.Raise(); }
  // An unbound text yields a readable marker, so a failed comparison shows the cause instead of
  // crashing.
  static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<unbound>"; }
  static bool Active(const engine::GameObject* object) { return object && object->activeSelf(); }

  // Owned by GameClock and valid until the destructor replaces it.
  engine::ManualClock* clock = nullptr;
  HeldVideos* videos = nullptr;
  std::vector<std::string> sent;
};

TEST_F(MainViewTest, EveryWidgetIsBoundAndTheFlyInTargetsAreWritten) {
  MainView& home = Enter();
  ASSERT_NE(home.Root(), nullptr);
  EXPECT_EQ(home.Root()->transform().parent(), views().GetLayerTran(UIViewManager::LAYER_LONG));
  const MainWidgets& w = home;
  // The widgets are grouped by rows to keep the failure output short; the reported row counts from
  // 0.
  const bool bound[] = {
      w.eventStart && w.txtCoin && w.traIcon && w.btnCoinAdd && w.tranCoin && w.tranDiamond && w.traDiamondIcon,
      w.txtDiamond && w.btnDiamondAdd && w.objShootText && w.shooterImg && w.tranOffline && w.btnOffline,
      w.imgYellowBg && w.imgProgress && w.txtOfflineCost && w.txtOfflineTime && w.txtCollect && w.btnTask,
      w.tranTaskTip && w.tranTaskUnlockTip && w.tranDiamondOffline && w.tranDiamondOfflineTip,
      w.objDiamondOfflineBubble && w.imgDiamond && w.btnDiamondOffline && w.imgDiamondOffline,
      w.txtDiamondOfflineTime && w.txtDiamondOfflineFree && w.txtFree && w.btnShop && w.btnFull && w.txtFull,
      w.txtNum && w.fullImgDiamond && w.TranFullTips && w.btnProp && w.tranPropTip && w.tranPropUnlockTip,
      w.btnLuckDrawBox && w.imgLuckDrawBoxUnLock && w.imgLuckDrawBoxLock && w.txtLuckDrawBoxTime,
      w.objLuckUnlockRedTip && w.tranLuckUnlockTip && w.btnLevel && w.txtLevelName && w.btnExtend,
      w.btnExtendClose && w.tranExtend && w.objExtendTip && w.ani};
  for (size_t row = 0; row < std::size(bound); ++row) EXPECT_TRUE(bound[row]) << "widget row " << row;
  // Collected coins and diamonds fly to these points, so each must match its own icon. The check
  // that they differ catches both being written from the same one.
  EXPECT_EQ(GD::CoinRecoverTopLeftPos, home.traIcon->transform().position().xy());
  EXPECT_EQ(GD::DiamondRecoverTopLeftPos, home.traDiamondIcon->transform().position().xy());
  EXPECT_NE(GD::CoinRecoverTopLeftPos, GD::DiamondRecoverTopLeftPos);
  EXPECT_EQ(TextOf(home.txtCollect), LanguageConfig::COLLECT);
  EXPECT_FALSE(log.Contains("is null"));
}

TEST_F(MainViewTest, AFreshInstallStartsItsOfflineRecordNowInsteadOfCountingFrom1970) {
  MainView& home = Enter();
  // Without this start value the time since 1970 would count as time away and pay the full cap.
  EXPECT_EQ(GD::OfflineTimeRecord, kNow);
  EXPECT_EQ(GD::OffLineCoin, 0);
  EXPECT_EQ(TextOf(home.txtOfflineCost), "0");
  // The countdown is in minutes and seconds up to the cap of 24 hours: 1440 minutes are 86400 s.
  EXPECT_EQ(TextOf(home.txtOfflineTime), "1440:00");
  EXPECT_FLOAT_EQ(home.imgYellowBg->fillAmount(), 0);
}

TEST_F(MainViewTest, AClockSetBackGivesNoIncomeAndACountdownWithinTheCap) {
  GD::OfflineTimeRecord = kNow + 3600 * kSecond;  // stamped an hour "later" than now
  MainView& home = Enter();
  EXPECT_EQ(GD::OffLineCoin, 0);
  EXPECT_EQ(TextOf(home.txtOfflineTime), "1440:00");
  EXPECT_GE(home.imgYellowBg->fillAmount(), 0);
  // The record starts again now, so that income grows from here.
  EXPECT_EQ(GD::OfflineTimeRecord, kNow);
  // The panel's timer runs on world time and the amount on the manual clock. One timer step after
  // 60 s of wall time gives 6 steps of 6 coins, which is 36; the 10.05 s of world time add nothing
  // to the amount.
  clock->Advance(60 * kSecond);
  world.StepSeconds(10.05);
  EXPECT_EQ(GD::OffLineCoin, 36);
}

TEST_F(MainViewTest, OfflineIncomeCountsStartedStepsUpToTheCap) {
  // A step counts as soon as it starts: 1 s already pays 6 coins, 360 s are 36 steps for 216, and
  // 361 s begin the 37th for 222. At 86400 s the cap is reached with 8640 steps for 51840, and a
  // longer absence pays the same. The countdown is what is left of the cap, so 361 s leave 86039 s
  // or 1433:59.
  struct Case {
    int64_t away;
    int coins;
    const char* countdown;
  } cases[] = {{1, 6, "1439:59"},
               {360, 216, "1434:00"},
               {361, 222, "1433:59"},
               {86'400, 51'840, "00:00"},
               {200'000, 51'840, "00:00"}};
  for (const Case& c : cases) {
    AwaySince(c.away);
    MainView& home = Enter();
    EXPECT_EQ(GD::OffLineCoin, c.coins) << c.away << " s";
    EXPECT_EQ(TextOf(home.txtOfflineTime), c.countdown) << c.away << " s";
    EXPECT_LE(home.imgYellowBg->fillAmount(), 1) << c.away << " s";
  }
}

TEST_F(MainViewTest, TheShownAmountGrowsEveryTenSecondsOfScaledTime) {
  AwaySince(360);
  MainView& home = Enter();
  EXPECT_EQ(TextOf(home.txtOfflineCost), "216");
  world.time().timeScale = 0.1f;  // the finger lifted: ten times slower
  clock->Advance(10 * kSecond);
  // 50 s at a time scale of 0.1 are 5 scaled seconds, half of the ten-second step, so the bar is
  // half full and the amount unchanged.
  world.StepSeconds(50);
  EXPECT_NEAR(home.imgProgress->fillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(TextOf(home.txtOfflineCost), "216");
  // Now 10.01 scaled seconds have passed and the amount is recounted. The manual clock stands at
  // 370 s away, which is 37 steps of 6 coins.
  world.StepSeconds(50.1);
  EXPECT_EQ(TextOf(home.txtOfflineCost), "222");
}

TEST_F(MainViewTest, TwentyMinutesAwayCollectAtOnceAndOneSecondMoreAsksFirst) {
  // The two values sit on either side of the limit: exactly 20 minutes are collected directly, and
  // one second more opens the dialog.
  for (const int64_t away : {int64_t{1200}, int64_t{1201}}) {
    sent.clear();
    GD::SetCurCoin(0);
    AwaySince(away);
    MainView& home = Enter();
    // Read before the tap, because collecting starts the record anew.
    const int amount = GD::OffLineCoin;
    Tap(home.btnOffline);
    // Long enough for the coins to fly in; the payment is made when that animation ends.
    world.StepSeconds(1.1);
    if (away == 1200) {
      EXPECT_THAT(sent, ElementsAre(Mediators::PROPERTY_REFRESH_VIEW));
      EXPECT_FLOAT_EQ(GD::CurCoin, static_cast<float>(amount));
      EXPECT_EQ(GD::OfflineTimeRecord, kNow);
    } else {
      EXPECT_THAT(sent, ElementsAre(Mediators::DIALOG_OFFLINE));
      EXPECT_FLOAT_EQ(GD::CurCoin, 0);
      EXPECT_TRUE(mediator().isClickOffline());
      Send(Mediators::MAIN_SET_CLICK_OFFLINE_STATE, false);  // the dialog closed
    }
  }
}

TEST_F(MainViewTest, ACollectionIsPaidOnceWhateverTheDialogTheVideoAndTapsDoMeanwhile) {
  AwaySince(3600);
  // An hour away is 360 steps of 6 coins, so 2160 are on offer and 8640 after the dialog's factor
  // of four.
  MainView& home = Enter();
  Tap(home.btnOffline);
  ASSERT_THAT(sent, ElementsAre(Mediators::DIALOG_OFFLINE));
  // The offline dialog pays four times the amount for a watched video, then closes.
  GD::OffLineCoin *= 4;
  const int offered = GD::OffLineCoin;
  Send(Mediators::MAIN_GET_OFFLINE, true);
  Send(Mediators::MAIN_SET_CLICK_OFFLINE_STATE, false);
  Tap(home.btnOffline);                      // a tap while the coins fly in
  Send(Mediators::MAIN_GET_OFFLINE, false);  // a late second answer
  EXPECT_EQ(GD::CurCoin, 0) << "paid when the fly-in completes";
  world.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(GD::CurCoin, static_cast<float>(offered));
  world.StepSeconds(12);  // the panel's timer recounts from the new record
  // The record was reset to kNow and the manual clock has not moved, so this tap finds no income
  // and the balance must stay as it was.
  Tap(home.btnOffline);
  world.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(GD::CurCoin, static_cast<float>(offered));
  EXPECT_FALSE(mediator().isClickOffline());
}

TEST_F(MainViewTest, TheOfferedAmountStaysWhileTheDialogIsOpen) {
  AwaySince(3600);
  MainView& home = Enter();
  Tap(home.btnOffline);
  GD::OffLineCoin *= 4;  // the dialog's video answer
  const int offered = GD::OffLineCoin;
  // After 30 more seconds a recount would give 3630 s or 2178 coins. The timer step must not write
  // that over the quadrupled 8640 while the dialog is open.
  clock->Advance(30 * kSecond);
  world.StepSeconds(10.1);  // a step of the panel's timer before the dialog reports back
  Send(Mediators::MAIN_GET_OFFLINE, true);
  world.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(GD::CurCoin, static_cast<float>(offered));
}

TEST_F(MainViewTest, DiamondVideoCountsDownAndTurnsFreeAtZero) {
  DiamondManager& diamonds = DiamondManager::Instance();
  // Half of the cool-down has passed. CoolTime is in milliseconds and comes to 1800 s, which
  // leaves 900 s or 00:15:00.
  diamonds.GotShowVideoRewardTime = kNow - diamonds.CoolTime / 2;
  MainView& home = Enter(9);
  EXPECT_EQ(mediator().diamondOfflineTime(), 900);
  EXPECT_EQ(TextOf(home.txtDiamondOfflineTime), "00:15:00");
  EXPECT_FALSE(home.btnDiamondOffline->interactable());
  clock->Advance(kSecond);
  world.StepSeconds(1.01);
  // The ring fills with the time elapsed: 901 of 1800 s after one more second.
  EXPECT_NEAR(home.imgDiamondOffline->fillAmount(), 0.5f + 1.0f / 1800, 1e-4);
  // Together with the first second this puts the clock 1 ms past the end of the cool-down, so the
  // result does not hang on the exact moment of zero.
  clock->Advance(899 * kSecond + 1);
  world.StepSeconds(899);
  EXPECT_TRUE(Active(&home.txtDiamondOfflineFree->gameObject()));
  EXPECT_FALSE(Active(&home.txtDiamondOfflineTime->gameObject()));
  EXPECT_TRUE(home.btnDiamondOffline->interactable());
}

TEST_F(MainViewTest, AClockSetBackNeverShowsMoreThanOneCoolDown) {
  DiamondManager& diamonds = DiamondManager::Instance();
  // A reward stamped ten hours ahead would leave more than ten hours to wait. The remainder is
  // held to one cool-down of 1800 s instead.
  diamonds.GotShowVideoRewardTime = kNow + 10 * 3600 * kSecond;
  MainView& home = Enter(9);
  EXPECT_EQ(mediator().diamondOfflineTime(), diamonds.CoolTime / 1000);
  EXPECT_EQ(TextOf(home.txtDiamondOfflineTime), "00:30:00");
}

TEST_F(MainViewTest, DiamondVideoPaysOnceAndEveryAnswerFreesTheButtons) {
  GD::SetCurDiamond(0);
  MainView& home = Enter(9);
  Tap(home.btnDiamondOffline);
  // The second tap comes while the first video is still unanswered and must not request another.
  Tap(home.btnDiamondOffline);
  ASSERT_EQ(videos->pending.size(), 1u) << "one video at a time";
  // An unfinished video pays nothing and starts no cool-down, but it has to release the click flag
  // so that the next tap works.
  videos->pending[0](false);  // skipped
  EXPECT_FALSE(mediator().isClickOffline());
  EXPECT_FLOAT_EQ(GD::CurDiamond, 0);
  Tap(home.btnDiamondOffline);
  ASSERT_EQ(videos->pending.size(), 2u);
  videos->pending[1](true);
  // The diamonds are credited at the end of their fly-in, like the coins.
  world.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(GD::CurDiamond, static_cast<float>(DiamondManager::Instance().ShowVideoDiamondNum));
  EXPECT_FALSE(mediator().isClickOffline());
  EXPECT_FALSE(home.btnDiamondOffline->interactable()) << "the cool-down began";
}

TEST_F(MainViewTest, AVideoThatNeverAnswersFreesTheButtonsAtTheNextVisit) {
  MainView& home = Enter(9);
  Tap(home.btnDiamondOffline);
  ASSERT_TRUE(mediator().isClickOffline());
  // The completion in pending is never called. Without the reset in MAIN_INIT the flag would stay
  // set and keep the buttons blocked.
  Send(Mediators::MAIN_INIT);
  EXPECT_FALSE(mediator().isClickOffline());
  (void)home;
}

TEST_F(MainViewTest, TheSidePanelAndItsEntriesUnlockWithTheLevel) {
  // panel says whether the extend button is there, open whether the panel opens by itself on
  // entering. It opens at 8, 16, 20 and 26, the levels where an entry is new, and stays closed at
  // 9 and 30, where nothing is added.
  struct Case {
    int level;
    bool panel, open, task, prop, lucky, full;
  } cases[] = {{7, false, false, false, false, false, false}, {8, true, true, true, false, false, false},
               {9, true, false, true, false, false, false},   {16, true, true, true, false, false, true},
               {20, true, true, true, true, false, true},     {26, true, true, true, true, true, true},
               {30, true, false, true, true, true, true}};
  for (const Case& c : cases) {
    MainView& home = Enter(c.level);
    EXPECT_EQ(Active(&home.btnExtend->gameObject()), c.panel) << c.level;
    EXPECT_EQ(mediator().isExtend(), c.open) << c.level;
    EXPECT_EQ(Active(&home.btnTask->gameObject()), c.task) << c.level;
    EXPECT_EQ(Active(&home.btnProp->gameObject()), c.prop) << c.level;
    EXPECT_EQ(Active(&home.btnLuckDrawBox->gameObject()), c.lucky) << c.level;
    // Below level 16 the state of the full button is not checked.
    if (c.level >= 16) {
      EXPECT_EQ(Active(&home.btnFull->gameObject()), c.full) << c.level;
    }
    // The task flag stands for two entries that arrive together at level 8. Each entry is 148
    // high, so level 8 gives 296 and level 26, with all five, gives 740.
    const int entries = c.task * 2 + c.full + c.prop + c.lucky;
    EXPECT_FLOAT_EQ(home.tranExtend->sizeDelta().y, 148.f * static_cast<float>(entries)) << c.level;
    // Closes an opened panel so that the open state seen in the next case comes from that visit
    // alone.
    if (mediator().isExtend()) mediator().OnClickExtend();
  }
}

TEST_F(MainViewTest, LevelEightOpensThePanelWithTheVideoFingerBouncing) {
  MainView& home = Enter(8);
  EXPECT_TRUE(mediator().isExtend());
  EXPECT_TRUE(Active(&home.tranDiamondOfflineTip->gameObject()));
  // Taken before any time passes, as the resting height the bounce is measured from; half a second
  // later the finger is 15 units higher.
  const float restY = home.tranDiamondOfflineTip->anchoredPosition().y;
  world.StepSeconds(0.5);
  EXPECT_NEAR(home.tranDiamondOfflineTip->anchoredPosition().y, restY + 15, 0.5f);
  engine::RectTransform* panel = engine::RectTransform::Find(home.btnExtend->gameObject());
  EXPECT_NEAR(panel->anchoredPosition().x, MainViewMediator::kExtendOpenX, 0.01f);
  mediator().OnClickExtend();
  // Just over the time the closing slide takes, so the panel has come to rest at its closed
  // position.
  world.StepSeconds(0.31);
  EXPECT_NEAR(panel->anchoredPosition().x, MainViewMediator::kExtendClosedX, 0.01f);
}

TEST_F(MainViewTest, TheLevelButtonShowsTheChapterCode) {
  // Levels 5 and 6 straddle the end of the first chapter, and 200 and 201 the end of the last
  // named one; everything tested above 200 shares the code EXT.
  const std::pair<int, const char*> cases[] = {{1, "ARI"},   {5, "ARI"},   {6, "TAU"},   {200, "PSC"},
                                               {201, "EXT"}, {999, "EXT"}, {1000, "EXT"}};
  for (const auto& [level, code] : cases) {
    MainView& home = Enter(level);
    EXPECT_EQ(TextOf(home.txtLevelName), code) << level;
  }
}

TEST_F(MainViewTest, TheSavingBoxShowsItsDiamondsOrFull) {
  DiamondStorageManager& box = DiamondStorageManager::Instance();
  // One amount below the box's limit, shown as a number, and one exactly at it, shown as the word
  // for full. The two texts exclude each other.
  const std::pair<int, bool> cases[] = {{450, false}, {box.MaxBuy, true}};
  for (const auto& [stored, full] : cases) {
    box.TotalDiamond = stored;
    MainView& home = Enter(16);  // the panel opens by itself at 16, with the bubble
    EXPECT_TRUE(Active(home.TranFullTips.Get()));
    EXPECT_EQ(Active(&home.txtFull->gameObject()), full);
    EXPECT_EQ(Active(&home.txtNum->gameObject()), !full);
    EXPECT_EQ(full ? TextOf(home.txtFull) : TextOf(home.txtNum), full ? LanguageConfig::FULL : "450");
    world.StepSeconds(5.05);
    EXPECT_FALSE(Active(home.TranFullTips.Get())) << "the bubble blinks every 5 s";
    // The panel is closed again so the second case can also see it open by itself.
    mediator().OnClickExtend();
  }
}

TEST_F(MainViewTest, TheStartAreaStartsARunFromTheTouch) {
  MainView& home = Enter();
  engine::PointerEvent press;
  press.currentRaycast.screenPosition = {300, 700};
  // The order of the three notifications is part of the check. The touch position is kept in
  // screen coordinates with z set to 0.
  home.eventStart->ActionPointerDown(press);
  EXPECT_THAT(sent, ElementsAre(Commands::GAME_START, Mediators::BG_ZOOM, Mediators::BATTLE_START_GAME));
  EXPECT_EQ(GD::ClickStartPos, (engine::Vec3{300, 700, 0}));

  sent.clear();
  // Starting by notification involves no touch, so the start position must go back to zero rather
  // than keep 300, 700 from the press before.
  Send(Mediators::MAIN_START_GAME);
  EXPECT_THAT(sent, ElementsAre(Commands::GAME_START, Mediators::BG_ZOOM, Mediators::BATTLE_START_GAME));
  EXPECT_EQ(GD::ClickStartPos, (engine::Vec3{0, 0, 0}));
}

TEST_F(MainViewTest, ATouchWhileAnUpgradeTabIsOpenOnlyClosesTheTab) {
  MainView& home = Enter();
  // With an upgrade tab marked as open the same press is used up by closing it, and none of the
  // start notifications follow.
  views().SetPropertyViewShow(true);
  engine::PointerEvent press;
  home.eventStart->ActionPointerDown(press);
  EXPECT_THAT(sent, ElementsAre(Mediators::PROPERTY_HIDE_VIEW));
}

TEST_F(MainViewTest, TheStartAreaWakesOneSecondAfterEachVisitAndSleepsWhenHidden) {
  // Level 20 is the first tested level with the prop button, whose position is read at the end.
  MainView& home = Enter(20);
  views().HideView(Views::MAIN_VIEW, Mediators::MAIN_HIDE);
  // The touch area goes to sleep at once, while the view itself counts as hidden only after its
  // closing time of less than 0.35 s.
  EXPECT_FALSE(Active(&home.eventStart->gameObject()));
  world.StepSeconds(0.35);
  EXPECT_FALSE(home.IsShow());
  Enter(20);
  // At 0.9 s the area is still asleep and at 1.1 s awake, which brackets the one-second delay and
  // shows that it starts again with the second visit.
  world.StepSeconds(0.9);
  EXPECT_FALSE(Active(&home.eventStart->gameObject()));
  world.StepSeconds(0.2);
  EXPECT_TRUE(Active(&home.eventStart->gameObject()));
  const engine::Vec3 prop = home.btnProp->transform().position();
  // The stored point lies 0.5 world units to the left of the button's own position.
  EXPECT_EQ(GD::MainViewPropBtnPos, (engine::Vec2{prop.x - 0.5f, prop.y}));
}

}  // namespace
}  // namespace drovelGame::testing
