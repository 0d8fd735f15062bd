/*
 * Drives the battle HUD through notifications and direct mediator calls, then checks widget state,
 * stored settings and the notifications that result. Open() shows the view and initialises it,
 * after which hud() gives the mediator and view() the widgets it works on. The tests step the
 * world by hand, so animations, banners and closing sequences can be checked just before and just
 * after their deadlines. The time scale is changed in several tests to tell effects that run in
 * real time from those that follow game time. The banner tests add a fixture that announces a
 * wave, and the counter on ball shows how often that wave was released.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleItemManager.h"
#include "game/widgets/AnimatorWidget.h"
#include "game/core/Commands.h"
#include "game/core/Mediators.h"
#include "game/core/Views.h"
#include "game/screens/BattleView.h"
#include "tests/game/screens/HudFixture.h"

#include <gmock/gmock.h>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;
using ::testing::ElementsAre;

// The ids handed to HudFixture are the ones the tests later look up in sent or through Count(). A
// test that wants to check another notification has to add its id to this list.
class BattleViewTest : public HudFixture<BattleView> {
 protected:
  BattleViewTest()
      : HudFixture(Views::BATTLE_VIEW, {Commands::GAME_MAIN, Mediators::RESULT_INIT, Mediators::BATTLE_GAMING_MARK}) {}

  // Level, game state and booster stock have to be set before this call when a test needs them at
  // initialisation; the free boosters, for example, are handed out here. It can be called again
  // within a test to start another round.
  BattleView& Open() {
    BattleView& hud = Show();
    Send(Mediators::BATTLE_VIEW_INIT);
    return hud;
  }
  // This is the mediator, while the local variable of the same name in Open() is the view.
  BattleViewMediator& hud() { return *Mediator<BattleViewMediator>(Mediators::BATTLE); }
  BattleView& view() { return *views().GetView<BattleView>(Views::BATTLE_VIEW); }

  // Slot i's shown number, or "boss", or "-" when the slot is hidden.
  std::vector<std::string> Strip() {
    std::vector<std::string> shown;
    for (int i = 0; i < BattleWidgets::kLevelSlots; ++i) {
      // The slot's own flag is tested first, because the boss head and the number have separate
      // state that says nothing about a hidden slot.
      if (!view().imgLevels[i]->activeSelf()) {
        shown.push_back("-");
      } else if (view().bossTou[i]->activeSelf()) {
        shown.push_back("boss");
      } else {
        shown.push_back(view().txtLevels[i]->text());
      }
    }
    return shown;
  }
  void GiveBoosters(int each) {
    // Booster ids start at 1 while buttons start at 0, so button i spends booster i + 1. A click
    // on button 2 concerns id 3.
    for (int id = 1; id <= 5; ++id) BattleItemManager::Instance().SetBattleItemNumber(id, each, true);
  }
};

TEST_F(BattleViewTest, OpensWithEveryBoundWidgetAndTheFixedTexts) {
  BattleView& v = Open();
  EXPECT_EQ(v.Root()->transform().parent(), views().GetLayerTran(UIViewManager::LAYER_SHORT));
  for (int i = 0; i < BattleWidgets::kBoosterButtons; ++i) {
    EXPECT_TRUE(v.BattleItemButtons[i] && v.BattleItemButtonsTexts[i] && v.BattleItemButtonsCustomEventHandler[i]) << i;
  }
  EXPECT_TRUE(v.tranWall && v.animWidgetLevel && v.animWidgetProgress && v.imgProgress && v.tranCoin && v.bossImg &&
              v.bossTipsBg && v.uIItemIconContent && v.tranSettingDetail && v.rectTranSharePanel && v.btnShake &&
              v.rootAnimator && v.TranUseItemHasnt && v.BattleItemBgClose && v.tranSettingbg && v.txtTaskProgress);
  EXPECT_EQ(v.FinalTxt->text(), "Final wave");
  EXPECT_EQ(v.txtBossTip->text(), "Giant Virus invading");
  // The wall stays hidden after initialisation and appears on BATTLE_WALL_ACTIVE, which is sent at
  // the end of this test.
  EXPECT_FALSE(v.tranWall->activeSelf());
  EXPECT_EQ(v.TranBattleItem->transform().localScale().x, 0);
  EXPECT_EQ(v.tranSettingDetail->transform().localPosition().x, BattleView::kDrawerClosedX);
  EXPECT_FALSE(log.Contains("is null"));
  Send(Mediators::BATTLE_WALL_ACTIVE);
  EXPECT_TRUE(v.tranWall->activeSelf());
}

// The level index starts at 0 and the current level sits in the second slot, so slot i stands for
// number curLevel + i. Index 2 gives 2, 3, 4 and 5, and 5 is a boss level, so the last slot shows
// the head. Index 0 would put number 0 in the first slot, which is hidden instead.
TEST_F(BattleViewTest, TheLevelStripShowsTheLevelsAroundTheCurrentOneWithBossHeads) {
  // Rows 4 and 9 of the Level table are boss levels: numbers 5 and 10.
  const struct {
    int curLevel;
    std::vector<std::string> shown;
  } cases[] = {
      {0, {"-", "1", "2", "3"}},     {2, {"2", "3", "4", "boss"}},          {4, {"4", "boss", "6", "7"}},
      {8, {"8", "9", "boss", "11"}}, {998, {"998", "999", "1000", "1001"}},  // past the last row the numbers stand
                                                                             // alone
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.curLevel);
    hud().SetLevel(c.curLevel);
    EXPECT_EQ(Strip(), c.shown);
  }
}

// The text is the remaining share in percent, rounded up and held at zero or above, while the bar
// takes the plain remainder. At 0.995 half a percent is left, so the text says 1% and the bar is
// 0.005. At 1.5 the text stops at 0% but the bar scale goes to -0.5.
TEST_F(BattleViewTest, TheProgressTextRoundsTheRemainingShareUp) {
  const struct {
    float p;
    const char* text;
    float bar;
  } cases[] = {
      {0, "Virus to clear: 100%", 1},           {1, "Virus to clear: 0%", 0},
      {0.995f, "Virus to clear: 1%", 0.005f},   {0.5f, "Virus to clear: 50%", 0.5f},
      {0.001f, "Virus to clear: 100%", 0.999f}, {1.5f, "Virus to clear: 0%", -0.5f},
  };
  BattleView& v = Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p);
    hud().SetProgress(c.p);
    EXPECT_EQ(v.txtProgress->text(), c.text);
    EXPECT_NEAR(v.imgProgress->transform().localScale().x, c.bar, 1e-6);
  }
}

TEST_F(BattleViewTest, TwoBoostersABattleThenTheCounterTurnsRedAndTheButtonsGo) {
  GD::GameState = GameState::Gaming;
  GiveBoosters(3);
  BattleView& v = Open();
  Send(Mediators::BATTLE_START_GAME);
  EXPECT_EQ(v.BattleItemButtonUseNumText->text(), "0/2");
  EXPECT_TRUE(v.TranBattleItemButtonUse->activeSelf());
  EXPECT_FALSE(v.TranUseItemHasnt->activeSelf());
  // Slowed down on purpose, so that the return to 1 below can be seen to come from using a
  // booster.
  world.time().timeScale = GD::GAME_TIMESCALE_SLOW;

  hud().ClickBattleItem(0);
  EXPECT_TRUE(GD::IsGameAuto);
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_EQ(v.BattleItemButtonUseNumText->text(), "1/2");
  EXPECT_EQ(v.BattleItemButtonsTexts[0]->text(), "x2");
  EXPECT_FALSE(v.BattleItemButtons[0]->interactable()) << "the booster runs";
  hud().ClickBattleItem(1);
  // The second accepted use reached the limit of two, so this click must change neither the count
  // nor the stock of id 3.
  hud().ClickBattleItem(2);
  EXPECT_EQ(hud().useBattleItemTimes(), 2);
  EXPECT_EQ(BattleItemManager::Instance().GetOwnBattleItem(3), 3) << "a third booster is refused";
  EXPECT_EQ(v.BattleItemButtonUseNumText->text(), "<color=#ff2121>2/2</color>");
  for (const auto& button : v.BattleItemButtons) EXPECT_FALSE(button->gameObject().activeSelf());
  // One mark for each accepted use; the refused third click sends none.
  EXPECT_THAT(sent, ElementsAre(Mediators::BATTLE_GAMING_MARK, Mediators::BATTLE_GAMING_MARK));

  // Initialising for a new battle clears the count, otherwise the limit would carry over from the
  // last one.
  Send(Mediators::BATTLE_VIEW_INIT);
  EXPECT_EQ(hud().useBattleItemTimes(), 0);
}

// The state is Gaming, as in the test above, so the empty stock is what differs. The refusal
// leaves no trace: the count stays at 0 and no mark is sent.
TEST_F(BattleViewTest, WithoutBoostersTheNoteShowsAndAUseIsRefused) {
  GD::GameState = GameState::Gaming;
  BattleView& v = Open();
  Send(Mediators::BATTLE_START_GAME);
  EXPECT_TRUE(v.TranUseItemHasnt->activeSelf());
  EXPECT_FALSE(v.TranBattleItemButtonUse->activeSelf());
  hud().ClickBattleItem(0);
  EXPECT_EQ(hud().useBattleItemTimes(), 0);
  EXPECT_TRUE(sent.empty());
}

// CurLevel starts at 0, so index 18 is level 19, where the panel stays shut, and index 19 is level
// 20, where it opens.
TEST_F(BattleViewTest, TheBoosterPanelPopsUpOnALiftFromLevelTwentyOnly) {
  for (int level : {18, 19}) {
    SCOPED_TRACE(level);
    GD::CurLevel = level;  // levels 19 and 20
    BattleView& v = Open();
    // Set by hand so that the scale read after the mark does not depend on what the previous round
    // or the opening left behind.
    v.TranBattleItem->transform().SetLocalScale({0, 0, 0});
    Send(Mediators::BATTLE_GAMING_MARK, true);
    EXPECT_EQ(v.TranBattleItem->transform().localScale().x, level == 19 ? 1 : 0);
    // In the first round the panel is already shut, so this also checks that collapsing a closed
    // panel leaves it at scale 0.
    hud().CollapseBattleItems();
    EXPECT_EQ(v.TranBattleItem->transform().localScale().x, 0);
  }
}

// The second initialisation must not add to the two boosters already given. The stored IsGiveProps
// value records that the gift was made.
TEST_F(BattleViewTest, FromLevelTwentyTheFreeBoostersAreGivenOnce) {
  GD::CurLevel = 19;
  Open();
  EXPECT_EQ(BattleItemManager::Instance().GetOwnBattleItem(1), 2);
  Send(Mediators::BATTLE_VIEW_INIT);
  EXPECT_EQ(BattleItemManager::Instance().GetOwnBattleItem(1), 2);
  EXPECT_EQ(store.GetInt("IsGiveProps", 0), 1);
}

TEST_F(BattleViewTest, TheLiftMarkFadesInRealTimeWhileTheGameRunsSlow) {
  BattleView& v = Open();
  world.time().timeScale = GD::GAME_TIMESCALE_SLOW;
  Send(Mediators::BATTLE_GAMING_MARK, true);
  // At the slow scale 0.6 real seconds are about 0.06 game seconds. A fade tied to game time would
  // have barely begun here, so full alpha shows that it ignores the scale.
  world.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(v.imgMark_0->color().a, 1);
  Send(Mediators::BATTLE_GAMING_MARK, false);
  world.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(v.imgMark_0->color().a, 0);
}

TEST_F(BattleViewTest, TheDrawerOpensAndClosesAndCountsAsOpenWithinAHundredthOfZero) {
  BattleView& v = Open();
  engine::Transform& drawer = v.tranSettingDetail->transform();
  world.time().timeScale = GD::GAME_TIMESCALE_SLOW;  // the drawer runs in real time
  hud().ClickSetting();
  world.StepSeconds(0.5);
  EXPECT_NEAR(drawer.localPosition().x, 0, 1e-3);
  EXPECT_TRUE(v.btnSettingClose->gameObject().activeSelf());
  // Moves the open drawer slightly off zero. The next click must still take it as open and close
  // it; an exact comparison with 0 would miss this position.
  drawer.SetLocalPosition({0.009f, -18, 0});
  hud().ClickSetting();
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(drawer.localPosition().x, BattleView::kDrawerClosedX);
  EXPECT_EQ(store.GetInt("ClickShareTips", 0), 1);
}

// Sound swaps two separate buttons, while vibration changes the sprite on a single one. The stored
// values run in opposite directions: sound off is false, but ShakeFlag 1 goes with the UNSHAKE
// sprite.
TEST_F(BattleViewTest, SoundAndVibrationSwitchesFlipAndAreStored) {
  BattleView& v = Open();
  EXPECT_TRUE(v.btnSound->gameObject().activeSelf());
  hud().ToggleSound();
  EXPECT_FALSE(GD::IsMusice);
  EXPECT_FALSE(v.btnSound->gameObject().activeSelf());
  EXPECT_TRUE(v.btnNoSound->gameObject().activeSelf());
  hud().ToggleShake();
  EXPECT_EQ(GD::ShakeFlag, 1);
  EXPECT_EQ(v.btnShake->gameObject().GetComponent<engine::Image>()->sprite()->name, BattleViewMediator::UNSHAKE);
}

TEST_F(BattleViewTest, ACoinArrivingWhileTheIconPulsesGivesNoSecondPulse) {
  BattleView& v = Open();
  Send(Mediators::VIEW_GET_COIN_ANI);
  world.StepSeconds(0.05);
  const float mid = v.tranCoin->transform().localScale().x;
  // The icon is enlarged at this moment. The scale must be exactly 1 again 0.2 s later, so the
  // second coin may neither prolong the pulse nor take the enlarged size as its resting size.
  Send(Mediators::VIEW_GET_COIN_ANI);
  world.StepSeconds(0.2);
  EXPECT_GT(mid, 1);
  EXPECT_FLOAT_EQ(v.tranCoin->transform().localScale().x, 1);
}

// The banner holds the announced wave; whatever happens while it is up, the wave goes out once
// when the battle runs on, and never after the level is over.
class BossBannerTest : public BattleViewTest {
 protected:
  // The announcement has to follow Open(), because BATTLE_VIEW_INIT drops a banner and its wave.
  // True raises the boss banner, false the final wave text.
  void Up(bool isBoss) {
    Open();
    GD::GameState = GameState::Gaming;
    Send(Mediators::BATTLE_VIEW_BOSSTPIS, isBoss);
  }
};

// The limit is bracketed in game time: one second from the slow stretch plus 4.3 makes 5.3, with
// no wave yet, and another 0.3 makes 5.6, past the 5.5 limit.
TEST_F(BossBannerTest, TheBossBannerLetsTheWaveGoAfterFiveAndAHalfSecondsOfScaledTime) {
  Up(true);
  EXPECT_TRUE(view().bossImg->gameObject().activeSelf());
  world.time().timeScale = GD::GAME_TIMESCALE_SLOW;
  world.StepSeconds(10);  // one scaled second
  EXPECT_EQ(ball->invadings, 0);
  world.time().timeScale = GD::GAME_TIMESCALE;
  world.StepSeconds(4.3);
  EXPECT_EQ(ball->invadings, 0);
  world.StepSeconds(0.3);
  EXPECT_EQ(ball->invadings, 1);
  EXPECT_FALSE(view().bossImg->gameObject().activeSelf());
  EXPECT_FALSE(hud().holdsWave());
  // A long extra wait shows that the wave is not released a second time.
  world.StepSeconds(10);
  EXPECT_EQ(ball->invadings, 1);
}

TEST_F(BossBannerTest, TheFinalWaveTextLetsTheWaveGoAfterOneAndAHalfSeconds) {
  Up(false);
  EXPECT_TRUE(view().FinalTxt->gameObject().activeSelf());
  world.StepSeconds(1.45);
  EXPECT_EQ(ball->invadings, 0);
  world.StepSeconds(0.1);
  EXPECT_EQ(ball->invadings, 1);
  EXPECT_FALSE(view().FinalTxt->gameObject().activeSelf());
}

// Six seconds take the banner past its end, but with IsDie set the wave stays held instead of
// being lost. The revive then releases it at once, without another wait.
TEST_F(BossBannerTest, ACraftDownWhenTheBannerClosesHoldsTheWaveUntilTheRevive) {
  Up(true);
  GD::IsDie = true;
  world.StepSeconds(6);
  EXPECT_EQ(ball->invadings, 0);
  EXPECT_TRUE(hud().holdsWave());
  Send(Mediators::BATTLE_ROLE_REVIVE);
  EXPECT_EQ(ball->invadings, 1);
  EXPECT_FALSE(hud().holdsWave());
}

TEST_F(BossBannerTest, AReviveWhileTheBannerIsUpClosesItAndLetsTheWaveGoOnce) {
  Up(true);
  world.StepSeconds(2);
  Send(Mediators::BATTLE_ROLE_REVIVE);
  EXPECT_EQ(ball->invadings, 1);
  EXPECT_FALSE(view().bossTipsBg->gameObject().activeSelf());
  // This brings the total to 8 s, beyond the 5.5 s at which the banner would have ended by itself.
  // The count staying at 1 shows that the early close also cancelled the timed release.
  world.StepSeconds(6);
  EXPECT_EQ(ball->invadings, 1);
}

TEST_F(BossBannerTest, LeavingTheLevelDropsTheBannerAndTheWave) {
  for (const char* leave : {Mediators::BATTLE_END_GAME, Mediators::BATTLE_PASS_GAME, Mediators::BATTLE_EXIT_GAME,
                            Mediators::BATTLE_VIEW_INIT}) {
    SCOPED_TRACE(leave);
    // The counter lasts through the whole test, so it is reset for each way of leaving.
    ball->invadings = 0;
    Up(true);
    world.StepSeconds(1);
    Send(leave);
    // One second before leaving plus seven after it passes the 5.5 s limit, so a release that was
    // still pending would show up.
    world.StepSeconds(7);
    EXPECT_EQ(ball->invadings, 0);
    EXPECT_FALSE(hud().holdsWave());
    EXPECT_FALSE(view().bossTipsBg->gameObject().activeSelf());
  }
}

TEST_F(BattleViewTest, TheEndSequenceAsksForTheRewardPanelOnceTheProgressWidgetHasPlayed) {
  Open();
  Send(Mediators::BATTLE_END_GAME);
  world.StepSeconds(0.2);
  EXPECT_EQ(Count(Mediators::RESULT_INIT), 0);
  world.StepSeconds(0.5);
  EXPECT_EQ(Count(Mediators::RESULT_INIT), 1);
}

TEST_F(BattleViewTest, TheExitSequenceGoesHomeOneAndAHalfSecondsLaterWithTheProgressBack) {
  BattleView& v = Open();
  // Read before BATTLE_HIDE, which is sent before the widget is seen displaced; the end of the
  // test compares against this position.
  const engine::Vec3 home = v.animWidgetProgress->transform().localPosition();
  Send(Mediators::BATTLE_HIDE);
  Send(Mediators::BATTLE_EXIT_GAME);
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(v.animWidgetProgress->transform().localPosition().x, home.x + BattleViewMediator::kProgressAway);
  EXPECT_EQ(ball->cleans, 1);
  world.time().timeScale = 0.5f;  // the exit runs in scaled time
  // 0.5 s at full speed plus 1.9 s at half speed is 1.45 game seconds, just short of the 1.5 s
  // limit. The next 0.2 s bring it to 1.55.
  world.StepSeconds(1.9);
  EXPECT_EQ(Count(Commands::GAME_MAIN), 0);
  world.StepSeconds(0.2);
  EXPECT_EQ(Count(Commands::GAME_MAIN), 1);
  EXPECT_FLOAT_EQ(v.animWidgetProgress->transform().localPosition().x, home.x);
  EXPECT_FALSE(hud().crossLevel());
}

}  // namespace
}  // namespace drovelGame::testing
