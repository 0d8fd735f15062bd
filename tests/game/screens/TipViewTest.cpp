/*
 * Sends tip texts as TIP_ANIM notifications and steps the test world's clock to follow one toast
 * object through fade-in, stay and fade-out, two seconds per text. The mediator keeps waiting
 * texts in a queue whose front is the one on screen, and the next starts when that one ends.
 * Showing and Alpha read the view, while queue() reads the mediator, so both sides are checked.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/Mediators.h"
#include "game/core/Views.h"
#include "game/screens/TipView.h"
#include "tests/game/screens/ScreensFixture.h"

#include <gmock/gmock.h>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TipViewTest : public ScreenFixture<TipView> {
 protected:
  TipViewTest() : ScreenFixture(Views::TIP_VIEW) {}

  void Tip(const std::string& text) { ApplicationFacade::Instance().SendNotification(Mediators::TIP_ANIM, text); }
  // What the toast shows now: its text while visible, else nothing.
  std::string Showing() {
    TipView* tip = view();
    // Checks the whole hierarchy, so a toast under a hidden parent counts as not showing even if
    // its own flag is on.
    if (!tip->tranAnimTip || !tip->tranAnimTip->activeInHierarchy()) return "";
    return tip->txtAnimTip->text();
  }
  float Alpha() { return view()->tipGroup->alpha(); }
};

TEST_F(TipViewTest, TheScreenIsOnTheTopmostLayerWithAHiddenToast) {
  TipView& tip = Show();
  ASSERT_NE(tip.Root(), nullptr);
  EXPECT_EQ(tip.Root()->transform().parent(), views().GetLayerTran(UIViewManager::LAYER_UI_130));
  ASSERT_TRUE(tip.tranAnimTip && tip.tipGroup && tip.txtAnimTip);
  EXPECT_EQ(Showing(), "");
  EXPECT_FALSE(log.Contains("is null"));
}

TEST_F(TipViewTest, AToastFadesInStaysAndFadesOutInTwoSeconds) {
  Show();
  Tip("Mission complete");
  EXPECT_EQ(Showing(), "Mission complete");
  world.StepSeconds(0.5);
  EXPECT_NEAR(Alpha(), 1, 1e-3);
  world.StepSeconds(1.0);
  EXPECT_NEAR(Alpha(), 1, 1e-3);  // still staying
  // The clock is now at 1.75 seconds, inside the fade-out; the next step takes it to 2.05, just
  // past the end.
  world.StepSeconds(0.25);
  EXPECT_GT(Alpha(), 0.f);  // fading out
  EXPECT_LT(Alpha(), 1.f);
  world.StepSeconds(0.3);
  EXPECT_EQ(Showing(), "");
  EXPECT_THAT(Mediator<TipViewMediator>(Mediators::TIP)->queue(), IsEmpty());
}

TEST_F(TipViewTest, TextsSentTogetherShowOneAfterAnotherInTheOrderSent) {
  Show();
  Tip("first");
  Tip("second");
  Tip("third");
  EXPECT_THAT(Mediator<TipViewMediator>(Mediators::TIP)->queue(), ElementsAre("first", "second", "third"));
  std::vector<std::string> seen;
  // That is 420 frames, or 7 seconds at 60 a second: room for three two-second toasts and a
  // margin.
  for (int frame = 0; frame < 60 * 7; ++frame) {
    const std::string now = Showing();
    // Notes a text only when it differs from the last one noted, so many frames of one toast count
    // once and empty gaps are skipped.
    if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
    world.StepFrames(1);
  }
  EXPECT_THAT(seen, ElementsAre("first", "second", "third"));
  EXPECT_EQ(Showing(), "");
}

TEST_F(TipViewTest, ARefusalRepeatedWhileItsToastIsQueuedOrShowingIsNotQueuedAgain) {
  Show();
  for (int i = 0; i < 60; ++i) Tip("Not enough diamonds");  // a held plus button at its maximum
  Tip("other");
  Tip("Not enough diamonds");
  // The last refusal is dropped although "other" was queued after the first, so the check covers
  // the whole queue and not just its tail.
  EXPECT_THAT(Mediator<TipViewMediator>(Mediators::TIP)->queue(), ElementsAre("Not enough diamonds", "other"));
  // Two queued texts take 4 seconds; the extra 0.1 gets past the end of the second.
  world.StepSeconds(4.1);
  EXPECT_EQ(Showing(), "");
  Tip("Not enough diamonds");  // once gone it shows again
  EXPECT_EQ(Showing(), "Not enough diamonds");
}

TEST_F(TipViewTest, EachTextShowsForTwoSecondsOfScaledTime) {
  Show();
  // At a tenth of normal speed, two scaled seconds need 20 stepped ones: 19.8 gives 1.98 and still
  // shows, 20.1 gives 2.01 and is over.
  world.time().timeScale = 0.1f;
  Tip("slow");
  world.StepSeconds(19.8);
  EXPECT_EQ(Showing(), "slow");
  world.StepSeconds(0.3);
  EXPECT_EQ(Showing(), "");
}

TEST_F(TipViewTest, ATextSentAfterTheQueueRanDryStartsAFreshToast) {
  Show();
  Tip("one");
  world.StepSeconds(2.1);
  Tip("two");
  EXPECT_EQ(Showing(), "two");
  world.StepSeconds(2.1);
  EXPECT_EQ(Showing(), "");
}

TEST_F(TipViewTest, AToastUnderWayWhenTheMediatorGoesDoesNothingMore) {
  Show();
  Tip("going");
  Tip("queued");
  // Taken before the reset, since view() can't be relied on to find the screen once the singletons
  // are gone.
  const engine::Ref<engine::Text> text(view()->txtAnimTip);
  const engine::Ref<engine::GameObject> toast(view()->tranAnimTip);
  Singletons::ResetAll();
  // Under the sanitizers, a completion reaching the dead mediator would show here too.
  world.StepSeconds(5);
  ASSERT_TRUE(text.Get() && toast.Get()) << "the screen's objects outlive the mediator";
  EXPECT_EQ(text.Get()->text(), "going") << "the queued text is never shown";
  EXPECT_TRUE(toast.Get()->activeSelf()) << "nothing hid the toast: its completion did not run";
  EXPECT_FALSE(log.Contains("TipView has no toast"));
}

}  // namespace
}  // namespace drovelGame::testing
