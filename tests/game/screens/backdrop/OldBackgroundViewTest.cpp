/*
 * Checks the backdrop made of one picture: its choice from the Level table, its zoom between 1.5
 * at home and 1.1 in battle, and its drift against the player's touch. BG_ZOOM with false starts
 * both the zoom and a timer, which moves the layer each frame by the touch position in
 * GameGlobalData. BG_CHANGE picks the picture for the current level and sets the home zoom at
 * once. Zooms are tested by stepping seconds and the drift by stepping frames, since it moves a
 * fixed distance per frame.
 */
#include "engine/render/Texture.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/ui/RawImage.h"
#include "game/screens/backdrop/OldBackgroundView.h"
#include "tests/game/screens/backdrop/BackdropFixture.h"

#include <gmock/gmock.h>

namespace drovelGame::testing {
namespace {

class OldBackgroundViewTest : public BackdropFixture<OldBackgroundView> {
 protected:
  std::string Picture() {
    const engine::TexturePtr& texture = view()->RImgBg->texture();
    return texture ? texture->path : "";
  }
  OldBackgroundViewMediator* mediator() { return Mediator<OldBackgroundViewMediator>(Mediators::BACKGROUND); }
  // Zoom and drift act on this same layer, so both Scale and Position are read from it.
  engine::RectTransform& Layer() { return *view()->TranBgs[0]; }
  engine::Vec2 Position() { return Layer().anchoredPosition(); }
};

TEST_F(OldBackgroundViewTest, TheScreenLiesOnTheLowestLayerWithItsPictureBound) {
  OldBackgroundView& backdrop = Start();
  ASSERT_NE(backdrop.Root(), nullptr);
  EXPECT_EQ(backdrop.Root()->transform().parent(), views().GetLayerTran(UIViewManager::LAYER_LONG));
  ASSERT_TRUE(backdrop.TranBgs[0] && backdrop.RImgBg);
  EXPECT_NE(mediator(), nullptr);
  EXPECT_FALSE(log.Contains("is null"));
}

TEST_F(OldBackgroundViewTest, TheLevelsBackgroundNumberPicksItsPictureWithinTheSeven) {
  // Numbers are limited to 1 to 7, so -3 shows the first picture and 100 the seventh.
  const struct {
    int bgId;
    const char* picture;
  } cases[] = {{1, "GameAtlas/background_1"},  {4, "GameAtlas/background_4"},  {7, "GameAtlas/background_7"},
               {0, "GameAtlas/background_1"},  {-3, "GameAtlas/background_1"}, {8, "GameAtlas/background_7"},
               {100, "GameAtlas/background_7"}};
  Start();
  for (const auto& c : cases) {
    Levels({c.bgId});
    Send(Mediators::BG_CHANGE);
    EXPECT_EQ(Picture(), c.picture) << "BgID " << c.bgId;
  }
}

TEST_F(OldBackgroundViewTest, ALevelPastTheTableShowsTheFirstRowsBackground) {
  Levels({3, 5});
  // Row 9 of a two-row table falls back to row 0, whose number is 3, and the log says so.
  GameGlobalData::CurLevel = 9;
  Start();
  EXPECT_EQ(Picture(), "GameAtlas/background_3");
  EXPECT_TRUE(log.Contains("config row is out of range"));

  // With no row left to fall back to, the first picture is shown.
  GameJson::Instance().LevelJson.Clear();
  Send(Mediators::BG_CHANGE);
  EXPECT_EQ(Picture(), "GameAtlas/background_1");
}

TEST_F(OldBackgroundViewTest, StartUpShowsTheCurrentLevelZoomedInAtOnce) {
  Levels({2, 6});
  GameGlobalData::CurLevel = 1;
  Start();
  EXPECT_EQ(Picture(), "GameAtlas/background_6");
  EXPECT_FLOAT_EQ(Scale(Layer()), 1.5f);
  // Start-up shows picture 6 without recording a number here, so 0 does not describe what is on
  // screen.
  EXPECT_EQ(mediator()->curID(), 0);
}

TEST_F(OldBackgroundViewTest, TheBattleZoomsOutToOnePointOneInHalfASecondAndChangeSnapsBack) {
  Levels({2, 6});
  Start();
  Send(Mediators::BG_ZOOM, false);
  // Halfway through, the scale must lie strictly between its two ends, which tells a zoom over
  // time from a jump.
  world.StepSeconds(0.25);
  EXPECT_LT(Scale(Layer()), 1.5f);
  EXPECT_GT(Scale(Layer()), 1.1f);
  // Makes 0.55 seconds together, just past the end of the zoom.
  world.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(Scale(Layer()), 1.1f);

  Send(Mediators::BG_ZOOM, true);
  world.StepSeconds(0.55);
  EXPECT_FLOAT_EQ(Scale(Layer()), 1.5f);

  // The return home shows the next level at the home zoom at once, also in the middle of a zoom.
  Send(Mediators::BG_ZOOM, false);
  world.StepSeconds(0.2);
  GameGlobalData::CurLevel = 1;
  Send(Mediators::BG_CHANGE);
  EXPECT_EQ(Picture(), "GameAtlas/background_6");
  EXPECT_FLOAT_EQ(Scale(Layer()), 1.5f);
  // A zoom still running from before the change would have pulled the scale down to 1.1 by now.
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Scale(Layer()), 1.5f);
}

TEST_F(OldBackgroundViewTest, TheDebugChoiceShowsThatPictureAndIgnoresOnesThatDoNotExist) {
  Levels({1});
  Start();
  // The debug index starts at 0 and the pictures at 1: 2 shows picture 3, 6 shows the last one,
  // and 7 is refused.
  Send(Mediators::BG_CHANGE_TEST, 2);
  EXPECT_EQ(Picture(), "GameAtlas/background_3");
  Send(Mediators::BG_CHANGE_TEST, 6);
  EXPECT_EQ(Picture(), "GameAtlas/background_7");
  for (int index : {7, -1}) {
    Send(Mediators::BG_CHANGE_TEST, index);
    EXPECT_EQ(Picture(), "GameAtlas/background_7") << index;
  }
  EXPECT_TRUE(log.Contains("BG_CHANGE_TEST index is out of range:7"));
}

TEST_F(OldBackgroundViewTest, TheDriftCreepsAwayFromTheTouchAndStopsThirtyUnitsOut) {
  Levels({1});
  Start();
  GameGlobalData::TouchPos = {3, 0};
  world.StepFrames(5);
  EXPECT_EQ(Position(), (engine::Vec2{0, 0})) << "no drift before the first battle";

  Send(Mediators::BG_ZOOM, false);
  world.StepFrames(1);
  // One frame moves 0.7 units against the touch. The step does not grow with the touch's distance
  // from the centre, which is 3 here.
  EXPECT_NEAR(Position().x, -0.7f, 1e-4);
  world.StepFrames(1);
  EXPECT_NEAR(Position().x, -1.4f, 1e-4);
  EXPECT_FLOAT_EQ(Position().y, 0);

  // Without a limit, 602 steps of 0.7 would reach about -421.
  world.StepFrames(600);
  EXPECT_NEAR(Position().x, -30, 1e-3);
  // The tolerance above would accept a small overshoot; this does not.
  EXPECT_GE(Position().x, -30);

  // A finger up and to the left pushes it right and down, on both axes.
  GameGlobalData::TouchPos = {-2, 2};
  // From -30 to 30 takes 86 steps of 0.7, so both axes have time to reach their limits.
  world.StepFrames(600);
  EXPECT_NEAR(Position().x, 30, 1e-3);
  EXPECT_NEAR(Position().y, -30, 1e-3);
}

TEST_F(OldBackgroundViewTest, ATouchAtTheCentreLeavesTheBackdropWhereItIs) {
  Levels({1});
  Start();
  Send(Mediators::BG_ZOOM, false);
  // Zero gives no direction on either axis, so the running drift has nothing to add.
  GameGlobalData::TouchPos = {0, 0};
  world.StepFrames(60);
  EXPECT_EQ(Position(), (engine::Vec2{0, 0}));
}

TEST_F(OldBackgroundViewTest, ASecondBattleStartKeepsTheOneDrift) {
  Levels({1});
  Start();
  Send(Mediators::BG_ZOOM, false);
  // The handle and the count are taken before the second start, to show that the timer is neither
  // replaced nor joined by another.
  const engine::Timer first = mediator()->timer();
  const int timers = world.timers().activeCount();
  Send(Mediators::BG_ZOOM, false);
  EXPECT_EQ(world.timers().activeCount(), timers);
  EXPECT_FALSE(first.IsDone());

  GameGlobalData::TouchPos = {0, -5};
  world.StepFrames(1);
  // Two drifts at once would have moved it by 1.4.
  EXPECT_NEAR(Position().y, 0.7f, 1e-4) << "one step a frame, not two";
}

TEST_F(OldBackgroundViewTest, MoveIsHeardAndChangesNothing) {
  Levels({4});
  Start();
  Send(Mediators::BG_ZOOM, false);
  // The zoom has to be over first, or the scale would change by itself between the two readings.
  world.StepSeconds(1);
  const engine::Vec2 position = Position();
  const float scale = Scale(Layer());
  Send(Mediators::BG_MOVE, true);
  world.StepFrames(1);
  EXPECT_EQ(Position(), position);
  EXPECT_FLOAT_EQ(Scale(Layer()), scale);
  EXPECT_EQ(Picture(), "GameAtlas/background_4");
}

TEST_F(OldBackgroundViewTest, RemovingTheViewRemovesItsMediatorAndItsDrift) {
  Levels({1});
  Start();
  Send(Mediators::BG_ZOOM, false);
  // Kept in a local because the mediator is gone once the view has been removed.
  const engine::Timer drift = mediator()->timer();
  views().RemoveView(Views::BACKGROUND_VIEW);
  EXPECT_FALSE(ApplicationFacade::Instance().HasMediator(Mediators::BACKGROUND));
  EXPECT_TRUE(drift.IsCancelled());
  world.StepFrames(2);
}

}  // namespace
}  // namespace drovelGame::testing
