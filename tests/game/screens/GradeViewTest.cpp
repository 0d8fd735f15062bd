/*
 * Drives the rating screen through its own buttons and checks what comes out in several places:
 * the widgets, the persisted store, the URLs handed to AppUrl and the rating event caught by a
 * recording analytics sink. A test calls Show, picks stars, then confirms or exits. Four or five
 * stars go to the store page at once, while fewer lead to a second page for typed feedback, and
 * both ways end with IsEvaluate set to 1. Declining leaves IsEvaluate at 0 and records the
 * rejected level instead.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/Mediators.h"
#include "game/core/Views.h"
#include "game/screens/GradeView.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/AppUrl.h"
#include "game/services/RecordingAnalyticsSink.h"
#include "tests/game/screens/ScreensFixture.h"

#include <gmock/gmock.h>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GradeViewTest : public ScreenFixture<GradeView> {
 protected:
  GradeViewTest() : ScreenFixture(Views::GRADE_VIEW) {
    // The handler captures this, so it must not outlive the fixture; the destructor removes it
    // again. It returns true and keeps the URL instead of opening a page.
    AppUrl::Use([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    GD::CurLevel = 10;  // level 11
    auto recording = std::make_unique<RecordingAnalyticsSink>();
    // The raw pointer has to be taken before the move below. From then on AnalyzeSdk owns the sink
    // and the fixture just reads through it.
    sink = recording.get();
    AnalyzeSdk::Instance().SetSink(std::move(recording));
  }
  ~GradeViewTest() override { AppUrl::Use(nullptr); }

  void Click(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Raise();
  }
  // n counts from 1 as a player would, so Stars(2) clicks btnStars[1]; a number out of range
  // throws from at().
  void Stars(int n) { Click(view()->btnStars.at(n - 1)); }
  // One flag per star image from left to right. An unbound image reads as unlit instead of
  // crashing.
  std::vector<bool> Lit() {
    std::vector<bool> lit;
    for (const auto& star : view()->imgStars) lit.push_back(star && star->gameObject().activeSelf());
    return lit;
  }
  // Both conditions are needed: the star page must be up and the feedback page down, so a screen
  // showing both does not pass.
  bool OnStarPage() { return view()->tranStar->activeSelf() && !view()->tranContent->activeSelf(); }
  GradeViewMediator& mediator() { return *Mediator<GradeViewMediator>(Mediators::GRADE); }

  // The rating event's own fields: status, stars and what was typed.
  std::vector<std::string> Rating() const {
    const EventMap* sent = sink->LastMap("UserEvaluationNew");
    if (!sent) return {};
    return {*sent->Find("Status"), *sent->Find("StarLevel"), *sent->Find("Content")};
  }

  std::vector<std::string> opened;
  RecordingAnalyticsSink* sink = nullptr;
};

TEST_F(GradeViewTest, OpensOnTheStarPageWithFiveStarsAndLocalisedControls) {
  GradeView& grade = Show();
  EXPECT_EQ(grade.Root()->transform().parent(), views().GetLayerTran(UIViewManager::LAYER_SHORTEST));
  ASSERT_EQ(grade.btnStars.size(), 5u);
  EXPECT_TRUE(OnStarPage());
  EXPECT_THAT(Lit(), ElementsAre(true, true, true, true, true));
  EXPECT_EQ(mediator().index(), 5);
  EXPECT_EQ(grade.txtExit->text(), "No Thanks");
  EXPECT_FALSE(log.Contains("is null"));
  EXPECT_FALSE(log.Contains("not contains"));
}

TEST_F(GradeViewTest, AStarButtonLightsTheStarsUpToIt) {
  Show();
  Stars(2);
  EXPECT_THAT(Lit(), ElementsAre(true, true, false, false, false));
  EXPECT_EQ(mediator().index(), 2);
  Stars(4);
  EXPECT_THAT(Lit(), ElementsAre(true, true, true, true, false));
}

TEST_F(GradeViewTest, FourOrFiveStarsOpenTheStorePageAndEndThePrompts) {
  for (int stars : {4, 5}) {
    SCOPED_TRACE(stars);
    // The first pass leaves IsEvaluate at 1 and one URL in opened, so both are reset for the
    // second star count.
    GD::IsEvaluate = 0;
    opened.clear();
    GradeView& grade = Show();
    Stars(stars);
    Click(grade.btnConfirm);
    EXPECT_THAT(opened, ElementsAre(GD::GARDE_URL));
    EXPECT_FALSE(grade.IsShow());
    EXPECT_EQ(store.GetInt("IsEvaluate", 0), 1);
    EXPECT_EQ(store.GetInt("GradeState", 0), 1);
    EXPECT_THAT(Rating(), ElementsAre("1", std::to_string(stars), ""));
  }
}

TEST_F(GradeViewTest, FewerStarsLeadToTheFeedbackPageWhoseSubmitEndsThePrompts) {
  GradeView& grade = Show();
  Stars(3);
  Click(grade.btnConfirm);
  EXPECT_FALSE(OnStarPage());
  EXPECT_TRUE(grade.IsShow());
  EXPECT_EQ(store.GetInt("IsEvaluate", 0), 0);

  // The input field sits on the parent of txtContent. Setting its text must reach txtContent, as
  // the next check confirms, before the submit sends it as Content.
  grade.txtContent->gameObject().parent()->GetComponent<engine::InputField>()->SetText("more bosses");
  EXPECT_EQ(grade.txtContent->text(), "more bosses");
  EXPECT_THAT(Rating(), IsEmpty()) << "nothing is sent before the feedback";
  Click(grade.btnConfirm);
  EXPECT_THAT(Rating(), ElementsAre("1", "3", "more bosses"));
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_FALSE(grade.IsShow());
  EXPECT_EQ(store.GetInt("IsEvaluate", 0), 1);
  EXPECT_EQ(store.GetInt("GradeState", 0), 1);
}

TEST_F(GradeViewTest, DecliningSkipsThisLevelOnlyAndKeepsThePageForNextTime) {
  GradeView& grade = Show();
  Stars(1);
  Click(grade.btnConfirm);
  Click(grade.btnExit);
  EXPECT_FALSE(grade.IsShow());
  // CurLevel is 10 and counts from 0, so the level stored as rejected is 11.
  EXPECT_EQ(store.GetInt("ActualLevelReject", -1), 11);
  // A refusal is sent with status 0 and no stars, although one star had been picked before the
  // exit.
  EXPECT_THAT(Rating(), ElementsAre("0", "0", ""));
  EXPECT_EQ(store.GetInt("IsEvaluate", 0), 0);
  EXPECT_EQ(store.GetInt("GradeState", 0), 1);

  Show();
  EXPECT_FALSE(OnStarPage());
  EXPECT_FALSE(mediator().isStarView());
}

TEST_F(GradeViewTest, ControlsOfAScreenWhoseMediatorIsGoneDoNothing) {
  GradeView& grade = Show();
  // The button reference is copied out before the reset, so the checks afterwards do not have to
  // go through grade.
  engine::Ref<engine::Button> confirm = grade.btnConfirm;
  Singletons::ResetAll();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->onClick.Count(), 0u);
}

}  // namespace
}  // namespace drovelGame::testing
