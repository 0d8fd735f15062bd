/*
 * Tests the character lines shown at the start of a level, after a pass, as chapter tips and after
 * the opening story. A check notification makes the command look for a matching row in the level
 * table; if there is one the dialogue view shows it, otherwise the level goes on at once.
 * Callbacks counted in the tests show when the level may continue. Lines already shown are
 * remembered in GD::NpcData, which decides whether a one-time line appears again.
 */
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/Mediators.h"
#include "game/core/PlaceholderView.h"
#include "game/core/Views.h"
#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"
#include "game/core/language/LanguageManager.h"
#include "game/screens/DialogueCommand.h"
#include "game/screens/DialogueManager.h"
#include "game/screens/DialogueView.h"
#include "game/screens/StoryView.h"
#include "tests/game/screens/HudFixture.h"

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

// One command type is registered for both checks, the level start and the result. The result
// screen is a placeholder, since these tests look at whether it is shown and not at what it holds.
class DialogueTest : public HudFixture<DialogueView> {
 protected:
  DialogueTest() : HudFixture(Views::DIALOGUE_VIEW, {}) {
    views().RegisterView(Views::STORY_VIEW, std::make_unique<StoryView>());
    views().RegisterView(Views::RESULT_VIEW, std::make_unique<PlaceholderView>("ResultView"));
    ApplicationFacade& facade = ApplicationFacade::Instance();
    facade.RegisterCommand<DialogueCommand>(Commands::DIALOGUE_CHECK_START);
    facade.RegisterCommand<DialogueCommand>(Commands::DIALOGUE_CHECK_RESULT);
  }

  // The NpcLevel table as given: start lines at even rows, after-pass lines at odd rows.
  static void Rows(std::vector<NpcLevelStruct> rows) { GameJson::Instance().NpcLevelStruct.Assign(std::move(rows)); }
  // Type 0 is a line at the start of a level and type 1 a line after passing it. Each row uses
  // text 168, so a test can compare the shown text with that entry.
  static NpcLevelStruct Row(int id, int level, int type, int repeat) {
    NpcLevelStruct row;
    row.ID = id;
    row.Level = level;
    row.LocationType = type;
    row.Repeat = repeat;
    row.LanguageID = 168;
    return row;
  }
  bool Shown(const std::string& name) { return views().GetView<UIView>(name)->IsShow(); }
  DialogueView& view() { return *views().GetView<DialogueView>(Views::DIALOGUE_VIEW); }
  // Waits out the click delay, then taps the continue button.
  void TapThrough() {
    world.StepSeconds(0.6);
    ASSERT_TRUE(view().btnClick->gameObject().activeInHierarchy()) << "the continue button is shown after 0.5 s";
    view().btnClick->onClick.Raise();
  }
};

// With repeat 0 the line appears on the first attempt and not on the two after it; with 1 it
// appears on all three. The values 2 and -1 stand for anything else and never show it.
TEST_F(DialogueTest, StartLinesShowOnceForRepeat0EveryTimeForRepeat1AndNeverOtherwise) {
  struct Case {
    int repeat;
    std::vector<bool> shownOnAttempts;
  };
  const Case cases[] = {{0, {true, false, false}}, {1, {true, true, true}}, {2, {false, false}}, {-1, {false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repeat);
    // The cases reuse row ids 1 and 2, so the record of shown lines is renewed; otherwise a line
    // seen in one case could be missing from the next.
    GD::NpcData = std::make_unique<NpcPrefsData>();
    Rows({Row(1, 3, 0, c.repeat), Row(2, 3, 1, c.repeat)});
    GD::CurLevel = 2;  // level 3
    for (const bool shown : c.shownOnAttempts) {
      int started = 0;
      ApplicationFacade::Instance().SendNotification(Commands::DIALOGUE_CHECK_START, [&started] { ++started; });
      EXPECT_EQ(Shown(Views::DIALOGUE_VIEW), shown);
      // The callback runs exactly once per attempt: right away when there is no line, or after the
      // tap when there is one.
      EXPECT_EQ(started, shown ? 0 : 1) << "without a line the level starts at once";
      if (shown) {
        EXPECT_EQ(view().txtContent->text(), LanguageManager::Instance().GetLanguage().GetTxt(168));
        TapThrough();
        EXPECT_EQ(started, 1) << "the level starts when the line closes";
        EXPECT_FALSE(Shown(Views::DIALOGUE_VIEW));
      }
    }
  }
}

// Showing the line raises the scale from 0.1 to 1. Twenty seconds without a tap do not close it,
// so a level line has no timeout, unlike a chapter tip.
TEST_F(DialogueTest, AGameBeginLineHoldsTheLevelUntilTheTapEvenAtTheSlowTimeScale) {
  Rows({Row(1, 1, 0, 1), Row(2, 1, 1, 1)});
  world.time().timeScale = 0.1f;
  int started = 0;
  ApplicationFacade::Instance().SendNotification(Commands::DIALOGUE_CHECK_START, [&started] { ++started; });
  EXPECT_FLOAT_EQ(world.time().timeScale, 1.f) << "the line runs at full speed";
  world.StepSeconds(20);
  EXPECT_EQ(started, 0) << "the waves wait for the player";
  view().btnClick->onClick.Raise();
  EXPECT_EQ(started, 1);
}

TEST_F(DialogueTest, AGameResultLineCoversTheResultScreenAndBringsItBack) {
  Rows({Row(1, 4, 0, 0), Row(2, 4, 1, 0)});
  views().ShowView(Views::RESULT_VIEW);
  // After a pass the index has already moved on, so the result check uses CurLevel itself as the
  // level number, while the start check uses CurLevel + 1. Here 4 selects the rows of level 4.
  GD::CurLevel = 4;  // level 4 was passed: the actual level is 5
  ApplicationFacade::Instance().SendNotification(Commands::DIALOGUE_CHECK_RESULT);
  EXPECT_TRUE(Shown(Views::DIALOGUE_VIEW));
  EXPECT_FALSE(Shown(Views::RESULT_VIEW));
  TapThrough();
  EXPECT_TRUE(Shown(Views::RESULT_VIEW));
  // Row 2 is the after-pass line and is recorded as shown. Row 1 must stay unrecorded, or the
  // start line would be lost for a later attempt.
  EXPECT_TRUE(GD::NpcData->Contains(2));
  EXPECT_FALSE(GD::NpcData->Contains(1)) << "the start line of the level was not shown";

  // Shown once: the next pass of that level shows nothing.
  ApplicationFacade::Instance().SendNotification(Commands::DIALOGUE_CHECK_RESULT);
  EXPECT_FALSE(Shown(Views::DIALOGUE_VIEW));
}

// Contrasts two kinds of line. The tip is still up at 2.9 s and gone at 3.1 s, with its callback
// run once; the greeting is still there after a minute and closes on the tap.
TEST_F(DialogueTest, AChapterTipClosesAfterThreeSecondsAndTheFirstGreetingWaitsForTheTap) {
  DialogueVO tip;
  tip.type = DialogueType::GameTip;
  tip.content = "Chapter 2";
  int closed = 0;
  tip.callback = [&closed] { ++closed; };
  views().ShowView(Views::DIALOGUE_VIEW, Mediators::SHOW_DIALOGUE_TIP, engine::mvc::Body::Record(tip));
  EXPECT_EQ(view().txtContent->text(), "Chapter 2");
  world.StepSeconds(2.9);
  EXPECT_TRUE(Shown(Views::DIALOGUE_VIEW));
  world.StepSeconds(0.2);
  EXPECT_FALSE(Shown(Views::DIALOGUE_VIEW));
  EXPECT_EQ(closed, 1);

  views().ShowView(Views::STORY_VIEW);
  DialogueManager::Instance().ShowFirstNpcTip();
  world.StepSeconds(60);
  EXPECT_TRUE(Shown(Views::DIALOGUE_VIEW)) << "the greeting waits";
  EXPECT_EQ(view().txtContent->text(), LanguageConfig::level_start_npc);
  view().btnClick->onClick.Raise();
  EXPECT_FALSE(Shown(Views::DIALOGUE_VIEW));
  EXPECT_FALSE(Shown(Views::STORY_VIEW)) << "the greeting closes the story";
}

// An empty list must be turned away before the time scale is touched. A line that is really shown
// sets it to 1, so the unchanged 0.1 proves that the view did not get that far.
TEST_F(DialogueTest, NoLinesAreLoggedAndPauseNothing) {
  world.time().timeScale = 0.1f;
  views().ShowView(Views::DIALOGUE_VIEW, Mediators::SHOW_DIALOGUE,
                   engine::mvc::Body::Record(std::vector<DialogueVO>{}));
  EXPECT_TRUE(log.Contains("DialogueVO is null"));
  EXPECT_FLOAT_EQ(world.time().timeScale, 0.1f);
}

TEST_F(DialogueTest, ATapDuringTheStorysTypingShowsTheWholeTextAndTheGreetingComesTwoSecondsLater) {
  LanguageConfig::story = "Year 3021. The viruses came.";
  views().ShowView(Views::STORY_VIEW, Mediators::STORY_VIEW_SHOW);
  StoryView& story = *views().GetView<StoryView>(Views::STORY_VIEW);
  world.StepSeconds(0.5);
  EXPECT_LT(story.txtContent->text().size(), LanguageConfig::story.size()) << "still typing";
  // The first tap completes the text instead of leaving the story, and starts the two-second wait
  // for the greeting.
  story.btnClick->onClick.Raise();
  EXPECT_EQ(story.txtContent->text(), LanguageConfig::story);
  EXPECT_EQ(story.txtClick->text(), LanguageConfig::clickAndContinues);
  // Past the end of the typing: its completion must not count as a second tap.
  world.StepSeconds(1.7);
  EXPECT_TRUE(DialogueManager::Instance().CanShowFirstNpc());
  EXPECT_FALSE(Shown(Views::DIALOGUE_VIEW));
  // 1.7 s plus 0.4 s is 2.1 s after the tap, just past the wait. The flag is then stored, so the
  // greeting is not due again, and the story text is emptied.
  world.StepSeconds(0.4);
  EXPECT_FALSE(DialogueManager::Instance().CanShowFirstNpc());
  EXPECT_EQ(PlayerPrefs::GetInt("ShowFirstNpc", 0), 1);
  EXPECT_TRUE(Shown(Views::DIALOGUE_VIEW));
  EXPECT_EQ(story.txtContent->text(), "");
}

// The greeting falls between 3.9 s and 4.1 s: about two seconds of typing followed by the
// two-second wait, with no tap needed to start it.
TEST_F(DialogueTest, WithoutATapTheStoryTypesThenWaitsTwoSecondsForTheGreeting) {
  LanguageConfig::story = "Year 3021.";
  views().ShowView(Views::STORY_VIEW, Mediators::STORY_VIEW_SHOW);
  world.StepSeconds(3.9);
  EXPECT_TRUE(DialogueManager::Instance().CanShowFirstNpc());
  world.StepSeconds(0.2);
  EXPECT_FALSE(DialogueManager::Instance().CanShowFirstNpc());
}

}  // namespace
}  // namespace drovelGame::testing
