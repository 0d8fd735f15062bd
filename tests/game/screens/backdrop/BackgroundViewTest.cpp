/*
 * Checks the scrolling backdrop: which scroller and colour a background number selects, when a
 * scroller is kept or replaced, and how a battle zooms and moves it. Tests fill the Level table,
 * set the current level, send a notification and then read the view and its mediator. Selection
 * and colour are read right after the send, while zoom, drift and the removal of an old scroller
 * are read after stepping the world.
 */
#include "engine/core/World.h"
#include "TestPaths.h"
#include "engine/ui/Image.h"
#include "game/widgets/RawImageWidget.h"
#include "game/screens/backdrop/BackgroundView.h"
#include "game/screens/backdrop/UIBackgroundItem.h"
#include "tests/game/screens/backdrop/BackdropFixture.h"

#include <gmock/gmock.h>

namespace drovelGame::testing {
namespace {

class BackgroundViewTest : public BackdropFixture<BackgroundView> {
 protected:
  BackgroundViewMediator& mediator() { return *Mediator<BackgroundViewMediator>(Mediators::BACKGROUND); }
  // The scroller shown, by its template's name; "" for none.
  std::string Scroller() {
    UIBackgroundItem* item = view()->item.Get();
    return item ? item->gameObject().name() : "";
  }
  engine::Color Colour() { return view()->rimgBgLong->color(); }
  engine::RectTransform& Root() { return *view()->rootItem; }
};

TEST_F(BackgroundViewTest, TheLevelsBackgroundNumberPicksItsScrollerAndColourWithinTheSix) {
  const struct {
    // Numbers are limited to 1 to 6: 0 and -4 show the first background, 7 and 50 the sixth.
    int bgId;
    int shown;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {6, 6}, {0, 1}, {-4, 1}, {7, 6}, {50, 6}};
  Levels({1});
  BackgroundView& backdrop = Start();
  EXPECT_EQ(backdrop.Root()->transform().parent(), views().GetLayerTran(UIViewManager::LAYER_LONG));
  for (const auto& c : cases) {
    Levels({c.bgId});
    Send(Mediators::BG_CHANGE);
    EXPECT_EQ(mediator().curID(), c.shown) << "BgID " << c.bgId;
    EXPECT_EQ(Scroller(), "ui_bg_" + std::to_string(c.shown)) << "BgID " << c.bgId;
    // Background numbers start at 1 and the colours at 0, so background 3 has the colour at index
    // 2.
    EXPECT_EQ(Colour(), BackgroundViewMediator::BG_COLORS[c.shown - 1]) << "BgID " << c.bgId;
    EXPECT_EQ(&view()->item->transform().parent()->gameObject(), &Root().gameObject());
  }
  EXPECT_EQ(BackgroundViewMediator::BG_COLORS[2], engine::Color::FromBytes(117, 37, 34));
  EXPECT_FALSE(log.Contains("is null"));
}

TEST_F(BackgroundViewTest, TheSameBackgroundKeepsItsScrollerAndAnotherReplacesIt) {
  // Rows 0 and 1 share background 2, so moving between them must keep the same object; row 2 asks
  // for another.
  Levels({2, 2, 5});
  Start();
  const engine::Ref<UIBackgroundItem> first = view()->item;
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->isPause) << "a new scroller plays at once";

  GameGlobalData::CurLevel = 1;
  Send(Mediators::BG_CHANGE);
  EXPECT_EQ(view()->item, first);

  GameGlobalData::CurLevel = 2;
  Send(Mediators::BG_CHANGE);
  // Lets the old scroller's destruction run before its weak reference and the child count are
  // read.
  world.StepFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(Scroller(), "ui_bg_5");
  EXPECT_EQ(Root().gameObject().children().size(), 1u);
}

TEST_F(BackgroundViewTest, TheDebugChoiceReloadsEvenTheSameScrollerAndIgnoresOnesThatDoNotExist) {
  Levels({3});
  Start();
  const engine::Ref<UIBackgroundItem> first = view()->item;
  // The debug index starts at 0, so 2 means background 3, which is already showing. A BG_CHANGE
  // would have kept that scroller.
  Send(Mediators::BG_CHANGE_TEST, 2);
  world.StepFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(Scroller(), "ui_bg_3");

  for (int index : {6, -1}) {
    Send(Mediators::BG_CHANGE_TEST, index);
    EXPECT_EQ(Scroller(), "ui_bg_3") << index;
  }
  EXPECT_TRUE(log.Contains("BG_CHANGE_TEST index is out of range:6"));
}

TEST_F(BackgroundViewTest, TheBattleZoomsTheScrollerOutPlaysItAndDriftsItSidewaysOnly) {
  Levels({1});
  Start();
  EXPECT_FLOAT_EQ(Scale(Root()), 1.5f);
  // A new scroller plays at once, so it is paused here to show that the zoom starts it again.
  view()->item->Pause();
  // The drift runs against the touch, so a negative x moves the scroller to +30. The touch's y is
  // larger, yet y must stay at 0.
  GameGlobalData::TouchPos = {-1, -4};

  Send(Mediators::BG_ZOOM, false);
  EXPECT_FALSE(view()->item->isPause);
  world.StepSeconds(0.55);
  EXPECT_FLOAT_EQ(Scale(Root()), 1.1f);
  world.StepFrames(1200);
  EXPECT_NEAR(Root().anchoredPosition().x, 30, 1e-3);
  EXPECT_FLOAT_EQ(Root().anchoredPosition().y, 0);

  GameGlobalData::CurLevel = 0;
  Send(Mediators::BG_CHANGE);
  EXPECT_FLOAT_EQ(Scale(Root()), 1.5f);
}

TEST_F(BackgroundViewTest, AMissingScrollerLeavesTheColourAndNoScroller) {
  Levels({1});
  Start();
  // The other roots and the loaded templates are both taken away, so that neither can supply the
  // scroller asked for next.
  engine::Resources::SetRoots({std::string(TEST_FIXTURE_DIR) + "/backdrop"});
  world.templates().Clear();
  Send(Mediators::BG_CHANGE_TEST, 3);
  EXPECT_EQ(Scroller(), "");
  EXPECT_EQ(Colour(), BackgroundViewMediator::BG_COLORS[3]);
  // The battle start and the frames after it have to cope with having no scroller to play or move.
  Send(Mediators::BG_ZOOM, false);
  world.StepFrames(2);
}

}  // namespace
}  // namespace drovelGame::testing
