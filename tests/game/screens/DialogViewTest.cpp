#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "engine/util/ManualClock.h"
#include "game/core/Commands.h"
#include "game/core/GameClock.h"
#include "game/core/Mediators.h"
#include "game/core/Views.h"
#include "game/economy/DailyTaskHandle.h"
#include "game/screens/DialogView.h"
#include "game/services/AppUrl.h"
#include "tests/game/screens/HudFixture.h"

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

// Keeps the video requests so that a test answers them when it likes, or never.
class HeldAds : public AdManager {
 public:
  void ShowRewardedAds(Completion callback) override { pending.push_back(std::move(callback)); }
  std::vector<Completion> pending;
};

class DialogViewTest : public HudFixture<DialogView> {
 protected:
  DialogViewTest()
      : HudFixture(Views::DIALOG_VIEW, {Mediators::MAIN_GET_OFFLINE, Mediators::MAIN_SET_CLICK_OFFLINE_STATE,
                                        Mediators::TASK_REWARD, Mediators::MAIN_TASK_TIP, Commands::TASK_COIN_MULT}) {
    // The pointer is taken before ownership moves to the singleton, so that tests can still reach
    // the held requests.
    auto held = std::make_unique<HeldAds>();
    heldAds = held.get();
    Singleton<AdManager>::Install(std::move(held));
    auto manual = std::make_unique<engine::ManualClock>();
    manual->Set(engine::DateTime::Of(2027, 5, 10, 10));
    GameClock::Set(std::move(manual));
    // The opener captures this fixture, so the destructor has to remove it before the object goes
    // away.
    AppUrl::Use([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  ~DialogViewTest() override {
    AppUrl::Use(nullptr);
    GameClock::Set(nullptr);
  }

  DialogView& Open(const char* panel, engine::mvc::Body body = {}) {
    views().ShowView(Views::DIALOG_VIEW, panel, std::move(body));
    return *views().GetView<DialogView>(Views::DIALOG_VIEW);
  }
  // Google Test allows ASSERT macros in functions returning void. A failure here ends this helper
  // but not the calling test.
  static void Click(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Raise();
  }
  bool Showing() { return views().GetView<DialogView>(Views::DIALOG_VIEW)->IsShow(); }
  // A finished, unclaimed task row.
  static int FinishedTask() {
    DailyTaskHandle& tasks = DailyTaskHandle::Instance();
    tasks.Init();
    const DailyTaskVO& row = tasks.GetList().front();
    for (int n = row.progress; n < row.progressMax; ++n) tasks.AddProgress(row.type, 1);
    return row.index;
  }

  HeldAds* heldAds = nullptr;
  std::vector<std::string> opened;
};

// From 100 coins a watched video gives 400, while a refused one still collects the plain 100. In
// both cases the dialog closes after the answer, not at the tap.
TEST_F(DialogViewTest, TheOfflineVideoPaysFourTimesWhenWatchedAndThePlainAmountWhenRefused) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched);
    sent.clear();
    GD::OffLineCoin = 100;
    DialogView& view = Open(Mediators::DIALOG_OFFLINE);
    EXPECT_EQ(view.txtTitle->text(), "Daily earnings:100");
    EXPECT_EQ(view.txtRightCollect->text(), "Collect x4");
    Click(view.btnRight);
    ASSERT_EQ(heldAds->pending.size(), 1u);
    EXPECT_TRUE(Showing()) << "the dialog waits for the answer";
    // The answer is copied and the list cleared before the call, so the next round starts with no
    // request left over.
    auto answer = heldAds->pending.front();
    heldAds->pending.clear();
    answer(watched);
    EXPECT_EQ(GD::OffLineCoin, watched ? 400 : 100);
    EXPECT_EQ(Count(Mediators::MAIN_GET_OFFLINE), 1);
    EXPECT_FALSE(Showing());
  }
}

// Closing differs from refusing the video: no collection is sent and the amount stays. The home
// button does get its notification, as it would otherwise remain blocked.
TEST_F(DialogViewTest, ClosingTheOfflineDialogPaysNothingAndFreesTheHomeButton) {
  GD::OffLineCoin = 100;
  DialogView& view = Open(Mediators::DIALOG_OFFLINE);
  Click(view.btnClose);
  EXPECT_FALSE(Showing());
  EXPECT_EQ(Count(Mediators::MAIN_GET_OFFLINE), 0);
  EXPECT_EQ(Count(Mediators::MAIN_SET_CLICK_OFFLINE_STATE), 1);
  EXPECT_EQ(GD::OffLineCoin, 100);
  EXPECT_FALSE(view.tranReward->activeSelf()) << "hiding hides every panel";
}

TEST_F(DialogViewTest, AVideoAnswerThatNeverComesOrComesLatePaysNothingTwiceAndLeavesTheButtonsWorking) {
  GD::OffLineCoin = 100;
  DialogView& view = Open(Mediators::DIALOG_OFFLINE);
  Click(view.btnRight);
  Click(view.btnRight);  // no answer yet: asking again is allowed, nothing is locked
  ASSERT_EQ(heldAds->pending.size(), 2u);
  Click(view.btnLeft);
  EXPECT_EQ(Count(Mediators::MAIN_GET_OFFLINE), 1);
  // The left button has already collected the plain amount and closed the dialog, so neither
  // answer may collect or multiply again.
  for (auto& answer : heldAds->pending) answer(true);  // both come after the dialog closed
  EXPECT_EQ(Count(Mediators::MAIN_GET_OFFLINE), 1);
  EXPECT_EQ(GD::OffLineCoin, 100) << "a late video multiplies nothing";

  // The next round opens with working buttons, and an answer of the old round pays nothing in it.
  heldAds->pending.clear();
  Open(Mediators::DIALOG_OFFLINE);
  Click(view.btnRight);
  ASSERT_EQ(heldAds->pending.size(), 1u);
  auto first = heldAds->pending.front();
  first(true);
  // The same answer given twice counts once. Multiplying again would turn 400 into 1600.
  first(true);
  // One collection comes from the left button in the first round and one from the video in this
  // round.
  EXPECT_EQ(Count(Mediators::MAIN_GET_OFFLINE), 2);
  EXPECT_EQ(GD::OffLineCoin, 400);
}

// The claim and the payment happen at different times. The row is marked claimed and TASK_REWARD
// goes out with the answer, while the balance stays at 10 until the coins land, then becomes 10
// plus four times the reward.
TEST_F(DialogViewTest, TheTaskRewardWithVideoIsBankedFourTimesOnceTheCoinsLand) {
  const int row = FinishedTask();
  const float reward = DailyTaskHandle::Instance().GetRewardCoin(row);
  ASSERT_GT(reward, 0);
  GD::SetCurCoin(10);
  DialogView& view = Open(Mediators::DIALOG_TASK, row);
  Click(view.btnRight);
  ASSERT_EQ(heldAds->pending.size(), 1u);
  heldAds->pending.front()(true);
  EXPECT_FALSE(Showing());
  EXPECT_EQ(DailyTaskHandle::Instance().GetList()[static_cast<size_t>(row)].rewardState, 1);
  EXPECT_EQ(Count(Mediators::TASK_REWARD), 1);
  EXPECT_EQ(Count(Commands::TASK_COIN_MULT), 1);
  EXPECT_FLOAT_EQ(GD::CurCoin, 10) << "nothing is banked at the tap";
  world.StepSeconds(1.2);
  EXPECT_FLOAT_EQ(GD::CurCoin, 10 + 4 * reward);

  // A second claim of the same row, by a collect that was still on screen, pays nothing.
  Open(Mediators::DIALOG_TASK, row);
  // The row is already marked claimed, so this collect must neither pay nor announce a reward,
  // even though the dialog could be opened for it.
  Click(view.btnLeft);
  world.StepSeconds(1.2);
  EXPECT_FLOAT_EQ(GD::CurCoin, 10 + 4 * reward);
  EXPECT_EQ(Count(Mediators::TASK_REWARD), 1);
}

// Both buttons close the dialog, so the callback count is what tells confirming from cancelling.
// The dialog is opened afresh for the second button because the first one has closed it.
TEST_F(DialogViewTest, TheConfirmDialogRunsItsCallbackOnlyOnTheLeftButton) {
  int runs = 0;
  DialogView& view = Open(Mediators::DIALOG_COMMON, engine::mvc::Body::Record(DialogData{[&runs] { ++runs; }, "Go?"}));
  EXPECT_EQ(view.txtDialogContent->text(), "Go?");
  Click(view.btnDialogRight);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(Showing());
  Open(Mediators::DIALOG_COMMON, engine::mvc::Body::Record(DialogData{[&runs] { ++runs; }, "Go?"}));
  Click(view.btnDialogLeft);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Showing());
}

TEST_F(DialogViewTest, TheUpdatePromptStaysOpenAndOpensItsLinkThroughTheUrlOpenerEachTap) {
  GD::GARDE_URL = "https://store.example.net/quellmark";
  DialogView& view = Open(Mediators::DIALOG_DOWNLOAD);
  EXPECT_TRUE(view.tranDownload->activeSelf());
  engine::PointerEvent tap;
  view.dialogBlackGround->OnPointerClick(tap);
  // Unlike the collect and confirm buttons, neither a background tap nor the download button
  // closes this panel. Two taps therefore hand the same link over twice.
  EXPECT_TRUE(Showing()) << "the background cannot dismiss the update";
  Click(view.btnDonwload);
  Click(view.btnDonwload);
  EXPECT_EQ(opened, (std::vector<std::string>{GD::GARDE_URL, GD::GARDE_URL}));
  EXPECT_TRUE(Showing());
}

}  // namespace
}  // namespace drovelGame::testing
