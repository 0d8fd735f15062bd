/*
 * Plays the end-of-run screen through its modes: the reward after a pass, the result after a
 * give-up, and the offers to revive by video or by diamonds. The notification passed to Open picks
 * the mode, and the global state it reads has to be set before that. Tests then tap buttons, step
 * the simulated world so that answers, fly-ins and countdowns can run, and compare balances,
 * visible widgets and counted notifications. Tests that loop over cases keep one screen and one
 * world, so each case first resets the values it depends on.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Commands.h"
#include "game/core/Mediators.h"
#include "game/core/Views.h"
#include "game/economy/DiamondStorageManager.h"
#include "game/screens/ResultView.h"
#include "game/screens/UnLockItem.h"
#include "tests/game/screens/HudFixture.h"

#include <gmock/gmock.h>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;
using Answer = engine::AdsScript::Answer;
using Type = ResultViewMediator::Type;

class ResultViewTest : public HudFixture<ResultView> {
 protected:
  // Names the notifications to record; Count is used below only for names on this list.
  ResultViewTest()
      : HudFixture(Views::RESULT_VIEW, {Commands::GAME_RESULT, Commands::GAME_CONTINUE, Mediators::BATTLE_ROLE_REVIVE,
                                        Mediators::BATTLE_EXIT_GAME, Mediators::BATTLE_HIDE,
                                        Mediators::RESULT_VIEW_HIDE, Mediators::SHOP_INIT}) {}

  // The view is shown before the notification selects its mode, and the same view is reused on a
  // second call.
  ResultView& Open(const char* notification) {
    ResultView& v = Show();
    Send(notification);
    return v;
  }
  ResultViewMediator& result() { return *Mediator<ResultViewMediator>(Mediators::RESULT); }
  // Asks for the whole hierarchy, so a button inside a hidden panel counts as not shown, as does a
  // missing one.
  static bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject().activeInHierarchy();
  }
  // Raises the click without looking at `interactable`, so repeated taps reach the handler and
  // test its own guard. A missing button fails the test but ends only this helper.
  static void Tap(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Raise();
  }
  bool IsShown() { return views().GetView<ResultView>(Views::RESULT_VIEW)->IsShow(); }
};

TEST_F(ResultViewTest, TheRewardPanelOffersWhatEachButtonPaysAndPaysItOnce) {
  // The button shows "x4" and "x8": the player is paid that, once, and the screen closes.
  const struct {
    const char* name;
    int slotProgress;
    bool video;
    float paid;
  } cases[] = {
      {"lucky slots", 5, true, 800},
      {"collect", 0, false, 100},
      {"video coins", 0, true, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fixes the starting balance for each case, so what was paid is the final balance less 1000.
    GD::SetCurCoin(1000);
    GD::CurGetCoin = 100;
    GD::SetSlotProgress(c.slotProgress);
    sent.clear();
    // The counter of shown videos runs on across the cases, so only the difference belongs to this
    // one.
    const int showsBefore = ads.shows();
    ResultView& v = Open(Mediators::PASS_INIT);
    EXPECT_EQ(v.txtReward->text(), "100");
    // A progress of 5 fills the slots, and the x8 offer then replaces the x4 one: 100 run coins
    // become 800 instead of 400.
    const bool slots = c.slotProgress == 5;
    EXPECT_EQ(Shown(v.btnSlots), slots);
    EXPECT_EQ(Shown(v.btnGetAdReward), !slots);
    EXPECT_EQ((slots ? v.textSlotsRate : v.txtAdRate)->text(), slots ? "x8" : "x4");
    EXPECT_EQ((slots ? v.textSlots : v.txtAdReward)->text(), slots ? "800" : "400");

    // Without a video it is the plain collect button; otherwise it is whichever of the two video
    // buttons this progress shows.
    Tap(!c.video ? v.btnGetReward : slots ? v.btnSlots : v.btnGetAdReward);
    Tap(!c.video ? v.btnGetReward : slots ? v.btnSlots : v.btnGetAdReward);  // a second tap pays nothing more
    world.StepSeconds(3);
    EXPECT_FLOAT_EQ(GD::CurCoin, 1000 + c.paid);
    EXPECT_EQ(ads.shows() - showsBefore, c.video ? 1 : 0);
    EXPECT_EQ(Count(Mediators::BATTLE_EXIT_GAME), 1);
    EXPECT_EQ(Count(Mediators::BATTLE_HIDE), 1);
    EXPECT_EQ(Count(Mediators::RESULT_VIEW_HIDE), 1);
    EXPECT_FALSE(IsShown());
    // Only taking the slots offer uses up the progress; the other cases leave it as it was.
    EXPECT_EQ(GD::SlotProgress, slots ? 0 : c.slotProgress);
  }
}

TEST_F(ResultViewTest, WithoutRunCoinsOnlyCollectIsOfferedAndTheScreenClosesHalfASecondLater) {
  GD::CurGetCoin = 0;
  // Full slots on purpose: with no run coins there is nothing to multiply, so even these bring up
  // no offer.
  GD::SetSlotProgress(5);
  ResultView& v = Open(Mediators::RESULT_INIT);
  EXPECT_TRUE(Shown(v.btnGetReward));
  EXPECT_FALSE(Shown(v.btnGetAdReward));
  EXPECT_FALSE(Shown(v.btnSlots));
  Tap(v.btnGetReward);
  EXPECT_EQ(Count(Mediators::BATTLE_HIDE), 1) << "the hide is sent though no coin flies";
  // With the next step this brackets the delay: still shown at 0.45 s, gone by 0.55 s.
  world.StepSeconds(0.45);
  EXPECT_TRUE(IsShown());
  world.StepSeconds(0.1);
  EXPECT_FALSE(IsShown());
  EXPECT_FLOAT_EQ(GD::CurCoin, 0);
}

TEST_F(ResultViewTest, EveryVideoAnswerFreesTheButtons) {
  const struct {
    const char* name;
    Answer answer;
    bool ready;
  } cases[] = {
      {"skipped", Answer::Skipped, true},
      {"failed", Answer::Failed, true},
      {"never ready", Answer::Finished, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GD::SetCurCoin(0);
    GD::CurGetCoin = 50;
    GD::SetSlotProgress(0);
    SetAds(c.answer, c.ready);
    ResultView& v = Open(Mediators::PASS_INIT);
    Tap(v.btnGetAdReward);
    // Gives the answer frames in which to arrive before the pending flags are read.
    world.StepFrames(2);
    EXPECT_FALSE(result().videoPending());
    EXPECT_FALSE(result().isPlayCoin());
    EXPECT_FALSE(Shown(v.btnGetAdReward)) << "a refused offer goes";
    Tap(v.btnGetReward);
    world.StepSeconds(2);
    // The plain 50, not the 200 that the x4 offer would have paid.
    EXPECT_FLOAT_EQ(GD::CurCoin, 50);
    EXPECT_FALSE(IsShown());
  }
}

TEST_F(ResultViewTest, AVideoThatNeverAnswersLeavesCollectWorkingAndItsLateAnswerPaysNothing) {
  GD::CurGetCoin = 10;
  SetAds(Answer::Never);
  ResultView& v = Open(Mediators::PASS_INIT);
  Tap(v.btnGetAdReward);
  Tap(v.btnGetAdReward);
  EXPECT_EQ(ads.shows(), 1) << "one video at a time";
  EXPECT_TRUE(result().videoPending());
  // Collect must not wait for the open request, or a silent video would hold the player on this
  // screen.
  Tap(v.btnGetReward);
  world.StepSeconds(2);
  EXPECT_FLOAT_EQ(GD::CurCoin, 10);
  EXPECT_FALSE(IsShown());
}

TEST_F(ResultViewTest, TheContinueCountdownGivesUpAtItsEndAndShowsNoThanksAfterThreeSeconds) {
  ResultView& v = Open(Mediators::CONTINUE_INIT);
  EXPECT_EQ(result().curType(), Type::Continue);
  EXPECT_EQ(v.txtTime->text(), "9");
  // The give-up button starts both invisible and disabled, so it cannot be pressed before it is
  // seen.
  EXPECT_FLOAT_EQ(v.cGAgain->alpha(), 0);
  EXPECT_FALSE(v.btnAgain->interactable());
  world.time().timeScale = 0.5f;  // the countdown runs in scaled time
  // At half speed 6.05 s count as about 3, which takes the display from 9 to 6 and is just enough
  // to enable the button.
  world.StepSeconds(6.05);
  EXPECT_EQ(v.txtTime->text(), "6");
  EXPECT_TRUE(v.btnAgain->interactable());
  world.time().timeScale = 1;
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(v.cGAgain->alpha(), 1);
  // Brings the scaled total to about 10 s: the display has reached 0, yet the give-up has not been
  // sent.
  world.StepSeconds(6);
  EXPECT_EQ(v.txtTime->text(), "0");
  EXPECT_EQ(Count(Commands::GAME_RESULT), 0);
  // The type changes to Result first, while GAME_RESULT follows only after the shake, so the two
  // are checked apart.
  world.StepSeconds(1);
  EXPECT_EQ(result().curType(), Type::Result);
  world.StepSeconds(0.85);
  EXPECT_EQ(Count(Commands::GAME_RESULT), 1) << "after the layer's shake";
  // Taps the give-up button after the countdown has already given up, which must not send a second
  // GAME_RESULT.
  Tap(v.btnAgain);
  world.StepSeconds(1);
  EXPECT_EQ(Count(Commands::GAME_RESULT), 1) << "the level is given up once";
}

TEST_F(ResultViewTest, TheDiamondContinueCountdownTakesOnlyTheVideoAway) {
  ResultView& v = Open(Mediators::DIAMOND_CONTINUE_INIT);
  EXPECT_TRUE(Shown(v.btnContinue));
  EXPECT_TRUE(Shown(v.btnDiamondContinue));
  // By about this time the plain continue mode has turned into the result; here the mode stays.
  world.StepSeconds(11);
  EXPECT_EQ(result().curType(), Type::DiamondContinue);
  EXPECT_EQ(Count(Commands::GAME_RESULT), 0);
  // The video button is shrunk to nothing, not deactivated, so its scale is checked, and the
  // diamond button moves to the centre.
  EXPECT_FLOAT_EQ(v.btnContinue->transform().localScale().x, 0);
  EXPECT_FLOAT_EQ(v.btnDiamondContinue->transform().localPosition().x, 0);
}

TEST_F(ResultViewTest, AWatchedReviveVideoRevivesOnceAndARefusedOneGivesUp) {
  for (Answer answer : {Answer::Finished, Answer::Skipped}) {
    SCOPED_TRACE(static_cast<int>(answer));
    sent.clear();
    SetAds(answer);
    ResultView& v = Open(Mediators::CONTINUE_INIT);
    Tap(v.btnContinue);
    // The second tap checks that one watched video cannot revive twice.
    Tap(v.btnContinue);
    world.StepSeconds(2);
    const bool watched = answer == Answer::Finished;
    EXPECT_EQ(Count(Commands::GAME_CONTINUE), watched ? 1 : 0);
    EXPECT_EQ(Count(Mediators::BATTLE_ROLE_REVIVE), watched ? 1 : 0);
    EXPECT_EQ(Count(Commands::GAME_RESULT), watched ? 0 : 1);
    // A revive closes the screen; a refusal keeps it up after sending GAME_RESULT.
    EXPECT_EQ(IsShown(), !watched);
  }
}

TEST_F(ResultViewTest, ADiamondReviveWithTooFewDiamondsOpensTheShopAndKeepsTheOffer) {
  GD::SetCurDiamond(0);
  // In this mode there is no video to wait for, so the give-up button is fully visible at once.
  ResultView& v = Open(Mediators::CONTINUE_INIT_NOAD);
  EXPECT_FALSE(Shown(v.btnContinue));
  EXPECT_FLOAT_EQ(v.cGAgain->alpha(), 1);
  Tap(v.btnDiamondContinue);
  EXPECT_EQ(Count(Mediators::SHOP_INIT), 1);
  EXPECT_EQ(Count(Commands::GAME_CONTINUE), 0);
  // The same button works after the refill without reopening, so the failed attempt must not use
  // up the offer.
  GD::SetCurDiamond(1000);
  Tap(v.btnDiamondContinue);
  EXPECT_EQ(Count(Commands::GAME_CONTINUE), 1);
  EXPECT_LT(GD::CurDiamond, 1000);
}

TEST_F(ResultViewTest, TheSavingBoxComesFromLevelSixteenFillsAtTheCloseAndReadsFullAtItsCap) {
  const struct {
    int curLevel;
    int total;
    bool shown;
    bool full;
    bool fills;
  } cases[] = {
      {14, 0, false, false, false},  // level 15
      {15, 0, true, false, true},    // level 16
      {15, 599, true, false, true},
      {15, 600, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.curLevel << " " << c.total);
    GD::CurLevel = c.curLevel;
    GD::CurGetCoin = 0;
    DiamondStorageManager::Instance().SetTotalDiamond(c.total);
    ResultView& v = Open(Mediators::RESULT_INIT);
    EXPECT_EQ(v.tranDiamondStorage->activeInHierarchy(), c.shown);
    if (c.shown) {
      EXPECT_EQ(v.TxtFull->gameObject().activeSelf(), c.full);
      EXPECT_EQ(v.txtLuckyBoxProgress->gameObject().activeSelf(), !c.full);
      if (c.full) {
        EXPECT_EQ(v.TxtFull->text(), "FULL");
      }
    }
    // Read from the mediator because the amount is only known to lie between 5 and 8.
    const int diamonds = result().diamond();
    EXPECT_GE(diamonds, 5);
    EXPECT_LE(diamonds, 8);
    Tap(v.btnGetReward);
    world.StepSeconds(1.5);
    // A box at 599 ends at 600 whatever the amount, since even 599 + 5 passes the cap; one below
    // level 16 keeps its total.
    const int expected = c.fills ? std::min(600, c.total + diamonds) : c.total;
    EXPECT_EQ(DiamondStorageManager::Instance().GetTotalDiamond(), expected);
  }
}

TEST_F(ResultViewTest, TheBoxDiamondsTakenByVideoGoToTheWalletAndNotIntoTheBox) {
  // CurLevel 20 is level 21, well past the level from which the box appears.
  GD::CurLevel = 20;
  GD::CurGetCoin = 0;
  GD::SetCurDiamond(10);
  ResultView& v = Open(Mediators::RESULT_INIT);
  const int diamonds = result().diamond();
  Tap(v.btnGetDiamond);
  Tap(v.btnGetDiamond);
  world.StepSeconds(1.2);
  EXPECT_FLOAT_EQ(GD::CurDiamond, 10.f + static_cast<float>(diamonds));
  Tap(v.btnGetReward);
  world.StepSeconds(1.5);
  // Closing normally puts these diamonds into the box; once the video has paid them to the wallet
  // the box must stay at 0.
  EXPECT_EQ(DiamondStorageManager::Instance().GetTotalDiamond(), 0);
}

TEST_F(ResultViewTest, TheUnlockStripNamesTheNextWeaponAfterAPass) {
  // The weapons unlock after levels 5, 10, 20, 40 and 60; CurLevel is already the next level.
  const struct {
    int actualLevel;
    int item;  // -1: the strip is hidden
    bool unlocked;
  } cases[] = {
      {2, 0, false}, {5, 0, false}, {6, 0, true},  {7, 1, false},
      {11, 1, true}, {41, 3, true}, {61, 4, true}, {62, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.actualLevel);
    // The table holds the 1-based level about to be played. For 6, level 5 was just passed and
    // item 0 shows as unlocked; for 7 the strip moves on to item 1, still locked.
    GD::CurLevel = c.actualLevel - 1;
    ResultView& v = Open(Mediators::PASS_INIT);
    EXPECT_EQ(v.tranUnLock->activeSelf(), c.item >= 0);
    for (int i = 0; i < ResultWidgets::kUnlockItems; ++i) {
      EXPECT_EQ(v.unLockItems[i]->gameObject().activeSelf(), i == c.item) << i;
    }
    if (c.item < 0) continue;
    EXPECT_EQ(v.unLockItems[c.item]->objUnLock->activeSelf(), c.unlocked);
    EXPECT_EQ(v.unLockItems[c.item]->objLock->activeSelf(), !c.unlocked);
  }
  // This is level 6, where a pass would show the first weapon as unlocked, so only the give-up
  // explains the hidden strip.
  GD::CurLevel = 5;
  Open(Mediators::RESULT_INIT);
  EXPECT_FALSE(views().GetView<ResultView>(Views::RESULT_VIEW)->tranUnLock->activeSelf()) << "a give-up shows no strip";
}

}  // namespace
}  // namespace drovelGame::testing
