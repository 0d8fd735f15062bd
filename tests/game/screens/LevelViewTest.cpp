/*
 * Tests the chapter list: thirteen cards whose state, progress text and position follow from the
 * player's level. Open sets the level, shows the view and sends LEVEL_VIEW_SHOW, which makes the
 * mediator compute the cards and start their slide-in. Stepping the world then plays the slides.
 * Clicking a reachable card sends the cards out and raises an NPC line, caught here in tip, and
 * running that line's callback brings the cards back.
 */
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageConfig.h"
#include "game/screens/DialogueVO.h"
#include "game/screens/LevelView.h"
#include "game/screens/MainView.h"
#include "tests/game/screens/HudFixture.h"
#include "tests/game/NotificationRecorder.h"

#include <optional>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;
using Card = LevelNewItemComponent;

class LevelViewTest : public HudFixture<LevelView> {
 protected:
  LevelViewTest() : HudFixture(Views::LEVEL_VIEW, {Mediators::LEVEL_VIEW_ITEM_HIDE, Mediators::LEVEL_VIEW_ITEM_SHOW}) {
    // A second recorder beside the fixture's name log, because this one needs the body and not
    // just the name. It captures this and writes to tip.
    ApplicationFacade::Instance().RegisterMediator(RecordNotifications(
        "TIP_LOG", {Mediators::SHOW_DIALOGUE_TIP}, [this](const engine::mvc::Notification& notification) {
          if (const auto* line = notification.BodyRecord<DialogueVO>()) tip = *line;
        }));
  }

  // actualLevel counts from 1 while CurLevel counts from 0. The scroll position is noted after the
  // view is up but before LEVEL_VIEW_SHOW, so a test can tell whether that notification moved the
  // list.
  LevelView& Open(int actualLevel) {
    GD::CurLevel = actualLevel - 1;
    views().ShowView(Views::LEVEL_VIEW);
    LevelView& view = *views().GetView<LevelView>(Views::LEVEL_VIEW);
    scrollBefore = view.srlRect->verticalNormalizedPosition();
    Send(Mediators::LEVEL_VIEW_SHOW);
    return view;
  }
  static Card& CardAt(LevelView& view, int i) { return *view.levelItems[static_cast<size_t>(i)].Get(); }
  static float X(Card& card) { return card.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x; }
  // Goes through OnPointerClick rather than raising onClick directly, so the button can refuse the
  // click when it is not interactable.
  static void Click(Card& card) {
    engine::PointerEvent event;
    card.btnClick->OnPointerClick(event);
  }

  std::optional<DialogueVO> tip;
  float scrollBefore = 0;
};

TEST_F(LevelViewTest, CardsShowClearedCurrentAndLockedChaptersFromThePlayersLevel) {
  struct Case {
    int actual;
    int current;  // 13: every chapter finished
    const char* reading;
    std::optional<float> scroll;  // none: the list stays where it was
    int slideFrom;
  };
  // Chapters end at levels 5, 10 and so on, so level 5 is still in chapter 0 and level 6 opens
  // chapter 1. Level 45 lies in chapter 4, which ends at 60. For level 1000 current is 13, which
  // no card index reaches, so the null reading is never used.
  const Case cases[] = {
      {5, 0, "(<color=#00ffffff>5</color>/5)", std::nullopt, 0},
      {6, 1, "(<color=#00ffffff>6</color>/10)", std::nullopt, 0},
      {45, 4, "(<color=#00ffffff>45</color>/60)", 5.f / 13, 3},
      {1000, 13, nullptr, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actual);
    LevelView& view = Open(c.actual);
    ASSERT_EQ(view.levelItems.size(), 13u);
    for (int i = 0; i < 13; ++i) {
      Card& card = CardAt(view, i);
      SCOPED_TRACE(i);
      EXPECT_EQ(card.index, i);
      EXPECT_EQ(card.txtTitle->text(), LanguageConfig::constellation_names[static_cast<size_t>(i)]);
      const int last = MainViewMediator::CHAPTER_LEVELS[static_cast<size_t>(i)];
      if (i < c.current) {
        EXPECT_EQ(card.state(), Card::kCleared);
        EXPECT_EQ(card.txtProgress->text(), "(" + std::to_string(last) + "/" + std::to_string(last) + ")");
        EXPECT_TRUE(card.objClear->activeSelf());
      } else if (i == c.current) {
        EXPECT_EQ(card.state(), Card::kCurrent);
        EXPECT_EQ(card.txtProgress->text(), c.reading);
        EXPECT_FALSE(card.objClear->activeSelf());
      } else {
        EXPECT_EQ(card.state(), Card::kLocked);
        EXPECT_EQ(card.txtProgress->text(), "(0/" + std::to_string(last) + ")");
        EXPECT_FALSE(card.btnClick->IsInteractable());
      }
      // The slide-in starts off to the right for the cards from the start card on.
      EXPECT_EQ(X(card), i >= c.slideFrom ? LevelViewMediator::kOutX : LevelViewMediator::kRestX);
    }
    // With no expected scroll the value noted in Open is used, so the check becomes that the list
    // did not move.
    EXPECT_FLOAT_EQ(view.srlRect->verticalNormalizedPosition(), c.scroll.value_or(scrollBefore));
    world.StepSeconds(2);
    for (int i = 0; i < 13; ++i) EXPECT_FLOAT_EQ(X(CardAt(view, i)), LevelViewMediator::kRestX) << i;
    // Hidden again so that the next case goes through a fresh show.
    views().HideView(Views::LEVEL_VIEW);
  }
}

TEST_F(LevelViewTest, EachCardSlidesInAfterItsOwnDelay) {
  LevelView& view = Open(45);
  // Card 3 waits 0.15 s and card 4 0.2 s, whatever card the slide starts from.
  world.StepSeconds(0.18);
  EXPECT_LT(X(CardAt(view, 3)), LevelViewMediator::kOutX);
  EXPECT_FLOAT_EQ(X(CardAt(view, 4)), LevelViewMediator::kOutX);
  world.StepSeconds(0.15 + 0.6);
  EXPECT_FLOAT_EQ(X(CardAt(view, 3)), LevelViewMediator::kRestX);
}

TEST_F(LevelViewTest, ALockedCardIgnoresClicks) {
  LevelView& view = Open(45);
  // At level 45 the current chapter is 4, so card 7 is locked.
  Click(CardAt(view, 7));
  EXPECT_FALSE(tip.has_value());
  EXPECT_EQ(Count(Mediators::LEVEL_VIEW_ITEM_HIDE), 0);
}

TEST_F(LevelViewTest, AReachableCardHidesTheCardsWhileTheNpcNamesItsChapter) {
  LevelView& view = Open(45);
  world.StepSeconds(2);
  // Card 2 is a cleared chapter and card 4 the current one; both count as reachable.
  for (int clicked : {2, 4}) {
    SCOPED_TRACE(clicked);
    tip.reset();
    Click(CardAt(view, clicked));
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->type, DialogueType::GameTip);
    EXPECT_EQ(tip->npcID, 0);
    const std::string& name = LanguageConfig::constellation_names[static_cast<size_t>(clicked)];
    EXPECT_NE(tip->content.find(name), std::string::npos) << tip->content;
    // The chapter name must have replaced the placeholder in the text, not merely stand next to
    // it.
    EXPECT_EQ(tip->content.find("{0}"), std::string::npos);
    // The close button stays hidden as long as the line is up and returns with the callback.
    EXPECT_FALSE(view.btnClose->gameObject().activeSelf());
    world.StepSeconds(2);
    for (int i = 0; i < 13; ++i) EXPECT_FLOAT_EQ(X(CardAt(view, i)), LevelViewMediator::kOutX) << i;

    ASSERT_TRUE(tip->callback);
    tip->callback();  // the line is dismissed
    EXPECT_TRUE(view.btnClose->gameObject().activeSelf());
    world.StepSeconds(2);
    for (int i = 0; i < 13; ++i) EXPECT_FLOAT_EQ(X(CardAt(view, i)), LevelViewMediator::kRestX) << i;
  }
  // One hide and one show for each of the two clicks.
  EXPECT_EQ(Count(Mediators::LEVEL_VIEW_ITEM_HIDE), 2);
  EXPECT_EQ(Count(Mediators::LEVEL_VIEW_ITEM_SHOW), 2);
}

TEST_F(LevelViewTest, AShowAfterProgressRecomputesTheCardsAndTheCloseButtonHidesTheMap) {
  LevelView& view = Open(5);
  EXPECT_EQ(CardAt(view, 1).state(), Card::kLocked);
  views().HideView(Views::LEVEL_VIEW);
  // Level 11 is just past the ends at 5 and 10, so chapters 0 and 1 turn cleared and chapter 2
  // becomes current. Card 2 was locked at level 5 and must be made interactable again.
  Open(11);
  EXPECT_EQ(CardAt(view, 0).state(), Card::kCleared);
  EXPECT_EQ(CardAt(view, 1).state(), Card::kCleared);
  EXPECT_EQ(CardAt(view, 2).state(), Card::kCurrent);
  EXPECT_TRUE(CardAt(view, 2).btnClick->IsInteractable()) << "a card once locked reacts again";
  EXPECT_EQ(CardAt(view, 1).txtProgress->text(), "(10/10)");
  view.btnClose->onClick.Raise();
  EXPECT_FALSE(view.IsShow());
}

}  // namespace
}  // namespace drovelGame::testing
