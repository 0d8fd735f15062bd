/*
 * Checks the daily mission screen: its rows, claim buttons, rewards and refresh countdown. The
 * date comes from a manual clock and the countdown from the stepped world, so a test can move them
 * together or apart. Progress and claims are made directly on the task list, and the screen picks
 * them up when it is opened or told of a reward. Rows are read through the mediator, which keeps
 * the same six across openings.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/ManualClock.h"
#include "game/core/Commands.h"
#include "game/core/GameClock.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/Views.h"
#include "game/economy/DailyTaskHandle.h"
#include "game/screens/DailyTaskView.h"
#include "game/screens/UITaskItem.h"
#include "tests/game/screens/HudFixture.h"

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;
using T = DailyTaskType;

class DailyTaskViewTest : public HudFixture<DailyTaskView> {
 protected:
  DailyTaskViewTest()
      : HudFixture(Views::TASK_VIEW, {Mediators::DIALOG_TASK, Mediators::TASK_REWARD, Mediators::MAIN_TASK_TIP}) {
    // The manual clock goes in before Init(), so the task list is built under a fixed date.
    // GameClock takes ownership; the raw pointer kept here is for moving the date and is not to be
    // used after the destructor resets the clock.
    auto manual = std::make_unique<engine::ManualClock>();
    clock = manual.get();
    GameClock::Set(std::move(manual));
    clock->Set(engine::DateTime::Of(2027, 5, 10, 10));
    tasks().Init();
  }
  ~DailyTaskViewTest() override { GameClock::Set(nullptr); }

  static DailyTaskHandle& tasks() { return DailyTaskHandle::Instance(); }
  // Initialises the list again before showing it, since tests may have moved the date. Progress
  // and claims made earlier on the same day are kept.
  void Open() {
    tasks().Init();
    views().ShowView(Views::TASK_VIEW, Mediators::TASK_INIT);
  }
  DailyTaskViewMediator& mediator() { return *Mediator<DailyTaskViewMediator>(Mediators::DAILYTASK); }
  UITaskItem& Row(int i) { return *mediator().items()[static_cast<size_t>(i)].Get(); }
  // Takes null as not shown, and looks at the whole parent chain, so an active object under a
  // hidden parent does not count.
  static bool Shown(engine::GameObject* object) { return object && object->activeInHierarchy(); }
  static bool ButtonShown(UITaskItem& row) { return Shown(&row.btnReward->gameObject()); }
  static std::string ButtonSprite(UITaskItem& row) {
    return row.btnReward->gameObject().GetComponent<engine::Image>()->sprite()->name;
  }
  // Adds the missing steps one at a time. The start value is read once, so progress changing
  // inside the loop does not shorten it, and a finished task gets no more.
  void Finish(T kind) {
    const auto& row = tasks().GetList()[static_cast<size_t>(tasks().GetIndex(kind))];
    for (int n = row.progress; n < row.progressMax; ++n) tasks().AddProgress(kind, 1);
  }
  std::string Time() { return view()->txtTime->text(); }
  DailyTaskView* view() { return views().GetView<DailyTaskView>(Views::TASK_VIEW); }
  // One second of the countdown, the date moving with it.
  void Tick() {
    // The date moves first, so whatever runs during the step already finds the new time.
    clock->Advance(1000);
    world.StepSeconds(1.0);
  }

  engine::ManualClock* clock = nullptr;
};

TEST_F(DailyTaskViewTest, SixRowsStandAtTheirPlacesWithTheDaysTitlesAndRewards) {
  Open();
  ASSERT_EQ(mediator().items().size(), 6u);
  EXPECT_EQ(view()->txtTitle->text(), "DAILY MISSIONS");
  EXPECT_EQ(view()->txtTimeTitle->text(), "Refresh time:");
  const float base = GameUtils::UnitToFloat(GD::TaskFirePowerCost);
  for (int i = 0; i < 6; ++i) {
    UITaskItem& row = Row(i);
    // Rows are 185 units apart going down from 450, which puts the sixth at -475.
    EXPECT_EQ(row.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y, 450 - 185 * i);
    EXPECT_EQ(row.txtTitle->text(), DailyTaskHandle::Title(tasks().GetList()[i].type));
    EXPECT_EQ(row.txtReward->text(), GameUtils::FloatToUnit(tasks().GetList()[i].rate * base));
  }
  EXPECT_EQ(Row(0).txtNum->text(), "1");
  EXPECT_EQ(Row(1).txtProgress->text(), "0/3");
  EXPECT_FALSE(log.Contains("is null"));
}

// Sets up the three states in one list: row 0 claimed, row 1 finished but unclaimed, row 2
// unfinished.
TEST_F(DailyTaskViewTest, TheButtonShowsWhetherTheRowCanBeClaimed) {
  Finish(T::DailyLogin);
  tasks().SetRewardState(0);
  Finish(T::Revive_3);
  Open();
  EXPECT_FALSE(ButtonShown(Row(0))) << "claimed";
  EXPECT_EQ(ButtonSprite(Row(1)), "anniu_b_1");
  EXPECT_TRUE(Row(1).btnReward->interactable());
  EXPECT_EQ(ButtonSprite(Row(2)), "anniu_b_3");
  EXPECT_FALSE(Row(2).btnReward->interactable());

  // Calls the handler directly, past the disabled button, to show that the row itself refuses an
  // unfinished task.
  Row(2).OnClickReward();
  EXPECT_EQ(Count(Mediators::DIALOG_TASK), 0);
  Row(1).OnClickReward();
  EXPECT_EQ(Count(Mediators::DIALOG_TASK), 1);
}

TEST_F(DailyTaskViewTest, TheLastRowHasAStarMagentaBackgroundsAndItsVideoMarkOnceTheOthersAreDone) {
  Open();
  UITaskItem& last = Row(5);
  EXPECT_TRUE(last.isSpecial());
  EXPECT_EQ(last.txtNum->text(), "");
  EXPECT_TRUE(Shown(last.objStar.Get()));
  EXPECT_EQ(last.imgBg1->color(), engine::Color::FromBytes(238, 89, 233));
  EXPECT_EQ(last.imgBg2->color(), engine::Color::FromBytes(189, 24, 188));
  EXPECT_FALSE(Shown(last.objBtnImage.Get()));
  EXPECT_FALSE(Shown(Row(4).objStar.Get()));

  // Finishing the other five is enough to make the last row claimable; they need not be claimed.
  // The second Open() refreshes the same row objects, so the reference taken above still holds.
  for (int i = 0; i < 5; ++i) Finish(tasks().GetList()[i].type);
  Open();
  EXPECT_TRUE(Shown(last.objBtnImage.Get()));
  EXPECT_EQ(ButtonSprite(last), "anniu_b_1");
}

TEST_F(DailyTaskViewTest, AClaimedRowLosesItsButtonAndTheLastRowIsRefreshed) {
  Open();
  Finish(tasks().GetList()[3].type);
  tasks().SetRewardState(3);  // what the reward dialog does
  Send(Mediators::TASK_REWARD, 3);
  EXPECT_FALSE(ButtonShown(Row(3)));
  // Row 5 counts the finished task, so its text has to be updated although the message names row
  // 3.
  EXPECT_EQ(Row(5).txtProgress->text(), "1/5");
}

TEST_F(DailyTaskViewTest, TheFinalRowsVideoBanksItsCoinsAtOnceAndTheCoinsFlyToTheCounter) {
  for (int i = 0; i < 5; ++i) Finish(tasks().GetList()[i].type);
  Open();
  SetAds(engine::AdsScript::Answer::Finished);
  Row(5).OnClickReward();
  world.StepSeconds(0.1);
  // The final row is worth 1.5 times the base amount. It is already credited while the coins are
  // still in flight, so their landing must not pay again.
  EXPECT_FLOAT_EQ(GD::CurCoin, 1.5f * GameUtils::UnitToFloat(GD::TaskFirePowerCost));
  EXPECT_FALSE(ButtonShown(Row(5)));
  EXPECT_EQ(Count(Mediators::TASK_REWARD), 1);
  world.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(GD::CurCoin, 1.5f * GameUtils::UnitToFloat(GD::TaskFirePowerCost)) << "the fly-in adds nothing";
}

// The list changes at 05:00, two seconds after this start. At 00:00:00 the claimed login row is
// still the old one; the following tick brings the new list and a countdown of nearly a day.
TEST_F(DailyTaskViewTest, AtTheEndOfTheCountdownTheNewDaysTasksAreShown) {
  Finish(T::DailyLogin);
  tasks().SetRewardState(0);
  clock->Set(engine::DateTime::Of(2027, 5, 11, 4, 59, 58));
  Open();
  EXPECT_EQ(Time(), "00:00:02");
  Tick();
  EXPECT_EQ(Time(), "00:00:01");
  Tick();
  EXPECT_EQ(Time(), "00:00:00");
  EXPECT_FALSE(ButtonShown(Row(0)));
  Tick();
  EXPECT_EQ(Time(), "23:59:58");
  EXPECT_TRUE(ButtonShown(Row(0))) << "the new day's login row";
  EXPECT_EQ(Row(0).txtProgress->text(), "0/1");
}

TEST_F(DailyTaskViewTest, TheCountdownCountsGameSeconds) {
  // The date is left alone after this, so the change in the text comes from elapsed game time.
  // 2.05 s at half speed is 1.025 game seconds, which is one tick; the next second adds the second
  // tick.
  clock->Set(engine::DateTime::Of(2027, 5, 10, 4, 0, 0));
  Open();
  EXPECT_EQ(Time(), "01:00:00");
  world.time().timeScale = 0.5f;
  world.StepSeconds(2.05);
  EXPECT_EQ(Time(), "00:59:59") << "two seconds at half speed are one second of the game";
  world.time().timeScale = 1;
  world.StepSeconds(1.0);
  EXPECT_EQ(Time(), "00:59:58");
}

// Three seconds after closing the text is unchanged, and opening again must not add another six
// rows.
TEST_F(DailyTaskViewTest, ClosingStopsTheCountdownAndReopeningReusesTheRows) {
  Open();
  const std::string before = Time();
  view()->btnClose->onClick.Raise();
  world.StepSeconds(3);
  EXPECT_EQ(Time(), before);
  EXPECT_FALSE(view()->IsShow());
  Open();
  EXPECT_EQ(mediator().items().size(), 6u);
}

}  // namespace
}  // namespace drovelGame::testing
