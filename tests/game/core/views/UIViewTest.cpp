/*
 * Drives the view manager through registering, showing, hiding and removing a test view that
 * counts its callbacks and writes a line for each notification it hears. A registered view has no
 * root until its first show, which loads it, registers its mediator and then sends the
 * notification; later shows reuse that root. The parameterised tests cover hides that take time,
 * stepping the world by hand to look at the view before and after the hide is due. The fixture's
 * lines give the order of events, and its captured log the messages.
 */
#include "engine/ui/RectTransform.h"
#include "game/core/PlaceholderView.h"
#include "tests/game/core/views/ViewsFixture.h"

#include <gmock/gmock.h>

namespace drovelGame::testing {
namespace {

using ::testing::ElementsAre;

class ViewsTest : public ViewsFixture {
 protected:
  // The base fixture has already put the test templates first in the resource roots, so the
  // manager is ready before a test body registers a view.
  ViewsTest() { views().Init(); }

  // Registers a test view as "TEST_VIEW".
  TestView& Register(TestView::HideKind hideKind = TestView::HideKind::AtOnce,
                     std::string path = "GameUI/TestView/ui_testview") {
    auto view = std::make_unique<TestView>(lines, std::move(path));
    view->hideKind = hideKind;
    // The reference has to be taken before the move, which leaves the local pointer empty and
    // gives the manager ownership.
    TestView& kept = *view;
    views().RegisterView("TEST_VIEW", std::move(view));
    return kept;
  }
};

TEST_F(ViewsTest, ASecondRegistrationUnderANameKeepsTheFirst) {
  TestView& first = Register();
  views().RegisterView("TEST_VIEW", std::make_unique<TestView>(lines));

  EXPECT_EQ(views().GetView<TestView>("TEST_VIEW"), &first);
  // The refused registration must not run OnRegister on the view that stays.
  EXPECT_EQ(first.registers, 1);
  EXPECT_TRUE(log.Contains("View register is contain:TEST_VIEW"));
}

TEST_F(ViewsTest, TheFirstShowLoadsUnderItsLayerAndRegistersTheMediatorBeforeTheNotification) {
  TestView& view = Register();
  EXPECT_EQ(view.Root(), nullptr);  // nothing is built until the first show

  views().ShowView("TEST_VIEW", "TEST_INIT");

  EXPECT_EQ(view.loads, 1);
  EXPECT_EQ(view.inits, 1);
  EXPECT_TRUE(view.IsLoad() && view.IsInit() && view.IsShow());
  EXPECT_TRUE(ApplicationFacade::Instance().HasMediator("TEST"));
  EXPECT_THAT(lines, ElementsAre("TEST_INIT shown"));  // the new mediator heard it, the view shown
  EXPECT_TRUE(log.Contains("Create View : GameUI/TestView/ui_testview"));

  // The screen fills its layer whatever its template says about its own place.
  engine::GameObject* root = view.Root();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->activeInHierarchy());
  EXPECT_EQ(root->transform().parent(), views().GetLayerTran(UIViewManager::LAYER_SHORT));
  EXPECT_EQ(root->transform().localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(root->transform().localRotation(), 0);
  EXPECT_EQ(root->transform().localScale(), (engine::Vec3{1, 1, 1}));
  auto* rect = engine::RectTransform::Find(*root);
  // Anchors from 0 to 1 with zero offsets make the rectangle match its parent's on every side.
  EXPECT_EQ(rect->anchorMin(), (engine::Vec2{0, 0}));
  EXPECT_EQ(rect->anchorMax(), (engine::Vec2{1, 1}));
  EXPECT_EQ(rect->offsetMin(), (engine::Vec2{0, 0}));
  EXPECT_EQ(rect->offsetMax(), (engine::Vec2{0, 0}));
  ASSERT_NE(view.panel, nullptr);
}

TEST_F(ViewsTest, ShowingAShownViewOnlySendsTheNotificationAgain) {
  TestView& view = Register();
  views().ShowView("TEST_VIEW", "TEST_INIT");
  engine::GameObject* root = view.Root();

  views().ShowView("TEST_VIEW", "TEST_INIT");

  EXPECT_EQ(view.loads, 1);
  EXPECT_EQ(view.inits, 1);
  EXPECT_EQ(view.Root(), root);
  // A second load would have left another root beside the first under the layer.
  EXPECT_EQ(views().GetLayerTran(UIViewManager::LAYER_SHORT)->childCount(), 1);
  EXPECT_THAT(lines, ElementsAre("TEST_INIT shown", "TEST_INIT shown"));
  EXPECT_FALSE(log.Contains("is contain"));  // the mediator was not registered again
}

TEST_F(ViewsTest, HidingDeactivatesTheRootAndAShowLaterDoesNotInitialiseAgain) {
  TestView& view = Register();
  // The recorder adds " shown" while the watched view is shown, so a bare "TEST_HIDE" below proves
  // that the view was already hidden when the notification went out.
  Watch({"TEST_HIDE"}, &view);
  views().ShowView("TEST_VIEW");

  views().HideView("TEST_VIEW", "TEST_HIDE");
  EXPECT_FALSE(view.IsShow());
  EXPECT_FALSE(view.Root()->activeSelf());
  EXPECT_THAT(lines, ElementsAre("TEST_HIDE"));  // sent after the hide

  views().ShowView("TEST_VIEW", "TEST_INIT");
  EXPECT_TRUE(view.Root()->activeSelf());
  EXPECT_EQ(view.inits, 1);
  EXPECT_THAT(lines, ElementsAre("TEST_HIDE", "TEST_INIT shown"));
}

TEST_F(ViewsTest, UnknownNamesAreLoggedAndTheirNotificationsStillSent) {
  Watch({"SHOW_NOTE", "HIDE_NOTE"});

  views().ShowView("NOPE", "SHOW_NOTE", engine::mvc::Body(3));
  views().HideView("NOPE", "HIDE_NOTE");
  // With no notification name this show only logs: the null message is counted twice below, yet
  // just two lines are recorded.
  views().ShowView("NOPE");
  views().RemoveView("NOPE");

  EXPECT_THAT(lines, ElementsAre("SHOW_NOTE", "HIDE_NOTE"));
  EXPECT_EQ(log.Count("ShowView is null:NOPE"), 2);
  EXPECT_TRUE(log.Contains("HideView is null:NOPE"));
  EXPECT_TRUE(log.Contains("View register is null:NOPE"));
  EXPECT_EQ(views().GetView<UIView>("NOPE"), nullptr);
  EXPECT_TRUE(log.Contains("GetView is null:NOPE"));
}

TEST_F(ViewsTest, GetViewOfAnotherClassIsEmptyAndRemovingForgetsTheView) {
  Register();
  EXPECT_NE(views().GetView<UIView>("TEST_VIEW"), nullptr);
  // The lookup checks the class as well as the name: the stored TestView is a UIView but not a
  // PlaceholderView.
  EXPECT_EQ(views().GetView<PlaceholderView>("TEST_VIEW"), nullptr);

  views().RemoveView("TEST_VIEW");
  // Cleared so that the message below can only come from the lookup after the removal.
  log.Clear();
  EXPECT_EQ(views().GetView<UIView>("TEST_VIEW"), nullptr);
  EXPECT_TRUE(log.Contains("GetView is null:TEST_VIEW"));
}

TEST_F(ViewsTest, AMissingScreenTemplateIsLoggedAndTheViewStillShows) {
  TestView& view = Register(TestView::HideKind::AtOnce, "GameUI/Missing/ui_missing");

  views().ShowView("TEST_VIEW", "TEST_INIT");

  EXPECT_TRUE(log.Contains("Create View : GameUI/Missing/ui_missing"));
  // A root exists even without a template, so the view can be activated and hidden like others;
  // only the children a template brings are absent, which is why panel is null.
  ASSERT_NE(view.Root(), nullptr);
  EXPECT_TRUE(view.Root()->activeInHierarchy());
  EXPECT_EQ(view.panel, nullptr);
  EXPECT_THAT(lines, ElementsAre("TEST_INIT shown"));
}

// A hide that takes time: 0.3 s after an out animation, or the base scale-out of a panel.
class PendingHideTest : public ViewsTest, public ::testing::WithParamInterface<TestView::HideKind> {};

TEST_P(PendingHideTest, EndsHiddenAfterItsTimeAndThenCallsBack) {
  TestView& view = Register(GetParam());
  views().ShowView("TEST_VIEW");
  int hidden = 0;

  views().HideView("TEST_VIEW", [&] { ++hidden; });
  // The two steps bracket the end of the hide: at 0.2 s it still runs, and at 0.4 s the 0.3 s
  // delay has passed and the view must be inactive.
  world.StepSeconds(0.2);
  EXPECT_TRUE(view.IsShow());
  EXPECT_TRUE(view.Root()->activeSelf());
  world.StepSeconds(0.2);

  EXPECT_FALSE(view.IsShow());
  EXPECT_FALSE(view.Root()->activeSelf());
  EXPECT_EQ(hidden, 1);
  // The scale-out leaves the panel at zero, so a later show has to scale it back up, as
  // TestView::OnShow does.
  if (GetParam() == TestView::HideKind::ScaleOut) {
    EXPECT_EQ(view.panel->localScale(), (engine::Vec3{0, 0, 0}));
  }
}

// Shown again while the hide still runs, the screen stays: the show wins and the hide never ends.
TEST_P(PendingHideTest, AShowWithinTheHideCancelsIt) {
  TestView& view = Register(GetParam());
  views().ShowView("TEST_VIEW", "TEST_INIT");
  int hidden = 0;

  views().HideView("TEST_VIEW", [&] { ++hidden; });
  // The second show comes 0.1 s into the hide. The 0.5 s after it runs to 0.6 s, well past the
  // time the hide would have ended, so a hide that was not cancelled would show up as an inactive
  // root or a callback.
  world.StepSeconds(0.1);
  views().ShowView("TEST_VIEW", "TEST_INIT");
  world.StepSeconds(0.5);

  EXPECT_TRUE(view.IsShow());
  EXPECT_TRUE(view.Root()->activeSelf());
  EXPECT_EQ(hidden, 0);
  EXPECT_THAT(lines, ElementsAre("TEST_INIT shown", "TEST_INIT shown"));
  // In the ScaleOut case the panel had begun to shrink, so the show must also bring it back to
  // full size.
  EXPECT_EQ(view.panel->localScale(), (engine::Vec3{1, 1, 1}));

  // A later hide runs in full.
  views().HideView("TEST_VIEW", [&] { ++hidden; });
  world.StepSeconds(0.5);
  EXPECT_FALSE(view.Root()->activeSelf());
  EXPECT_EQ(hidden, 1);
}

TEST_P(PendingHideTest, AViewRemovedDuringItsHideIsNeverCalledBack) {
  Register(GetParam());
  views().ShowView("TEST_VIEW");
  int hidden = 0;
  views().HideView("TEST_VIEW", [&] { ++hidden; });

  views().RemoveView("TEST_VIEW");
  // Steps past the time the hide was due, when a leftover timer or tween would have called back.
  world.StepSeconds(0.5);

  EXPECT_EQ(hidden, 0);
}

// AtOnce is left out because its hide is over when HideView returns, leaving no interval in which
// to show again or remove the view.
INSTANTIATE_TEST_SUITE_P(Kinds, PendingHideTest,
                         ::testing::Values(TestView::HideKind::Later, TestView::HideKind::ScaleOut),
                         [](const auto& info) {
                           // Test names within a suite must be unique, so another kind added above
                           // needs a name of its own here instead of falling through to
                           // "ScaleOut".
                           return info.param == TestView::HideKind::Later ? "Later" : "ScaleOut";
                         });

}  // namespace
}  // namespace drovelGame::testing
