/*
 * Tests the slower's drag on the craft: how strong it is, when it ends and how the line between
 * the two is drawn. Each test puts one or more slowers near a shared craft, steps the world, then
 * reads the craft's approach speed, IsSlowing and the count of shown lines. One slower leaves 0.07
 * of full speed and two leave 0.06, so a hold left over from an earlier step shows up as a wrong
 * number. Speed checks need time for the craft to settle, while hold and line checks need a frame
 * or two.
 */
#include "tests/game/battle/venom/KindsFixture.h"

#include <cmath>
#include <functional>

namespace drovelGame::testing {
namespace {

constexpr float kFullSpeed = Player::NORMAL_APPROACH_SPEED;

class VenomSlowerTest : public KindsFixture {
 protected:
  // The craft's steering speed once it has settled.
  float SettledSpeed() {
    // Stepping three seconds also moves every other timer, so a check that must fall inside a 2 s
    // freeze has to read approachSpeed directly.
    world.StepSeconds(3);
    return craft.approachSpeed();
  }

  // Made before each test body runs. The slowers below sit at the same height of -2.5, so the
  // sideways offset alone decides whether the craft is inside a circle.
  Player& craft = Craft({0, -2.5f, 0});
};

TEST_F(VenomSlowerTest, TheCircleGrowsWithTheSplitLevel) {
  const std::pair<int, float> radii[] = {{1, 3.5f}, {2, 5}, {3, 6}, {4, 8}, {5, 10}};
  for (auto [level, radius] : radii) {
    // The split levels are consecutive ids, with level 1 at kSlowerId itself; level 5 is kSlowerId
    // + 4 and expects a radius of 10.
    auto* slower = Put<VenomSlower>(kSlowerId + level - 1, 10, {0, 8, 0});
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(slower->Scanner->Radius, radius) << "split level " << level;
    slower->Clean();
  }
}

TEST_F(VenomSlowerTest, TwoSlowersDragHarderAndEachLetsGoOnItsOwn) {
  auto* left = Put<VenomSlower>(kSlowerId, 10, {-1.5f, -2.5f, 0});
  auto* right = Put<VenomSlower>(kSlowerId, 10, {1.5f, -2.5f, 0});
  // Both slowers stand 1.5 from the craft, well inside the level 1 radius of 3.5. The second adds
  // little: 0.07 of full speed falls to 0.06 rather than being multiplied again.
  EXPECT_NEAR(SettledSpeed(), kFullSpeed * 0.06f, 0.01f);
  EXPECT_EQ(ShownLines(*left) + ShownLines(*right), 2);
  // Distinct keys are what let one slower drop its hold without removing the other's.
  EXPECT_NE(left->SlowKey(), right->SlowKey());

  // From (1.5, 6) to the craft at (0, -2.5) is about 8.6, far beyond the radius of 3.5, while the
  // left one stays at 1.5.
  right->transform().SetLocalPosition({1.5f, 6, 0});  // out of its circle
  EXPECT_NEAR(SettledSpeed(), kFullSpeed * 0.07f, 0.01f);
  EXPECT_FALSE(right->IsSlowing());
  EXPECT_EQ(ShownLines(*right), 0);
  // The line runs from the slower to the craft's nose.
  world.StepFrames(1);
  const engine::Vec3 nose = craft.tranHead->transform().position();
  const LineSprite* line = left->Line.Get();
  EXPECT_EQ(line->Positions[1], nose);
  EXPECT_NEAR(line->Positions[0].x, left->transform().position().x, 1e-4);
}

// However the slower goes, the craft gets its speed back and no line is left.
TEST_F(VenomSlowerTest, TheDragEndsWhenTheSlowerLeavesPlay) {
  struct Case {
    const char* name;
    std::function<void(VenomSlower&)> end;
  };
  const Case cases[] = {
      {"killed", [](VenomSlower& s) { s.Hitting(1000); }},
      {"cleaned", [](VenomSlower& s) { s.Clean(); }},
      {"frozen", [](VenomSlower& s) { s.Slowing(0); }},
      {"destroyed", [this](VenomSlower& s) { world.DestroyImmediate(&s.gameObject()); }},
      {"taken out without dying", [](VenomSlower& s) { s.gameObject().SetActive(false); }},
      {"the craft flew off",
       [this](VenomSlower&) {
         craft.transform().SetLocalPosition({0, 8, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    craft.transform().SetLocalPosition({0, -2.5f, 0});
    auto* slower = Put<VenomSlower>(kSlowerId, 10, {1, -2.5f, 0});
    // One of the endings destroys the object, after which the raw pointer must not be used. The
    // Ref is asked again below and the line check is skipped when it yields null.
    engine::Ref<VenomSlower> ref(slower);
    ASSERT_NEAR(SettledSpeed(), kFullSpeed * 0.07f, 0.01f);
    c.end(*slower);
    world.StepSeconds(1);  // a freeze lasts 2 s
    // SettledSpeed would not do here: its three seconds would run past the thaw and the frozen
    // slower would be holding again. After a single second the tolerance is 0.5 instead of 0.01.
    EXPECT_NEAR(craft.approachSpeed(), kFullSpeed, 0.5f);
    if (VenomSlower* left = ref.Get()) {
      EXPECT_EQ(ShownLines(*left), 0);
      // A slower left alive would drag in the next case too, and the expected 0.07 would become
      // 0.06.
      world.DestroyImmediate(&left->gameObject());
    }
  }
}

TEST_F(VenomSlowerTest, AThawedSlowerTakesHoldAgain) {
  Put<VenomSlower>(kSlowerId, 10, {1, -2.5f, 0})->Slowing(0);
  world.StepSeconds(1.9);  // a freeze lasts 2 s
  // Read 0.1 s before the thaw. The SettledSpeed call after it covers the thaw and leaves about
  // 2.9 s for the craft to slow down again.
  EXPECT_NEAR(craft.approachSpeed(), kFullSpeed, 0.5f);
  EXPECT_NEAR(SettledSpeed(), kFullSpeed * 0.07f, 0.01f);
}

// The line is placed from the first frame it shows: at the middle between the slower and the
// craft's nose, turned toward the nose.
TEST_F(VenomSlowerTest, TheLineSpansSlowerAndNoseFromTheFrameTheCraftComesNear) {
  // Starts about 10.5 away from the slower, outside its radius of 3.5, so that the first frame
  // with a line can be caught.
  craft.transform().SetLocalPosition({0, 8, 0});
  auto* slower = Put<VenomSlower>(kSlowerId, 10, {1, -2.5f, 0});
  world.StepFrames(2);
  ASSERT_EQ(ShownLines(*slower), 0);
  // One spot lies to the left of the slower at x = 1 and the other to its right, so the line has
  // to turn both ways. The second is 2.5 away, still inside the circle.
  for (const engine::Vec3 at : {engine::Vec3{0, -2.5f, 0}, engine::Vec3{3, -1, 0}}) {
    craft.transform().SetLocalPosition(at);
    world.StepFrames(1);
    ASSERT_EQ(ShownLines(*slower), 1);
    const engine::Vec3 from = slower->transform().position();
    const engine::Vec3 nose = craft.tranHead->transform().position();
    const engine::Transform& line = slower->Line->transform();
    EXPECT_NEAR(line.position().x, (from.x + nose.x) / 2, 1e-4);
    EXPECT_NEAR(line.position().y, (from.y + nose.y) / 2, 1e-4);
    // atan2 gives -180 to 180 degrees after the conversion and EXPECT_NEAR does not wrap, so the
    // line's rotation has to be reported in that same range.
    EXPECT_NEAR(line.rotation(), std::atan2(nose.y - from.y, nose.x - from.x) * engine::kRadToDeg, 1e-2);
    craft.transform().SetLocalPosition({0, 8, 0});  // gone again: the line hides
    world.StepFrames(1);
    EXPECT_EQ(ShownLines(*slower), 0);
  }
}

// A freeze lasts two seconds of game time: the frozen slower holds nothing until it thaws, and
// takes hold again the first frames after, however fast the game runs.
TEST_F(VenomSlowerTest, AFrozenSlowerHoldsNothingForTwoSecondsOfGameTime) {
  for (const float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    world.time().timeScale = scale;
    auto* slower = Put<VenomSlower>(kSlowerId, 10, {1, -2.5f, 0});
    world.StepFrames(1);
    ASSERT_TRUE(slower->IsSlowing());
    slower->Slowing(0);
    world.StepFrames(1);
    EXPECT_FALSE(slower->IsSlowing());
    EXPECT_EQ(ShownLines(*slower), 0);
    // Dividing by the scale turns game time into stepped time: at 0.5, 3.6 s are stepped for 1.8 s
    // of game time. The next 0.3 s brings the total to about 2.1 s, just past the thaw.
    world.StepSeconds(1.8 / scale);
    EXPECT_FALSE(slower->IsSlowing());
    world.StepSeconds(0.3 / scale);
    EXPECT_TRUE(slower->IsSlowing());
    EXPECT_EQ(ShownLines(*slower), 1);
    world.DestroyImmediate(&slower->gameObject());
  }
  world.time().timeScale = 1;
}

TEST_F(VenomSlowerTest, TheLevelsEndLetsTheCraftGo) {
  auto* slower = dynamic_cast<VenomSlower*>(BallManger::Instance().CreateOne({1, -2.5f, 0}, kSlowerId, 10, 1));
  ASSERT_NE(slower, nullptr);
  // Standing still keeps the slower beside the craft for the three seconds the speed takes to
  // settle.
  slower->SetMoveSpeed(0, {0, 0});
  ASSERT_NEAR(SettledSpeed(), kFullSpeed * 0.07f, 0.01f);
  BallManger::Instance().Clean();
  EXPECT_NEAR(SettledSpeed(), kFullSpeed, 0.5f);
}

TEST_F(VenomSlowerTest, APausedSlowerHidesItsLineButKeepsItsHold) {
  auto* slower = Put<VenomSlower>(kSlowerId, 10, {1, -2.5f, 0});
  world.StepFrames(1);
  slower->Pause();
  world.StepFrames(1);
  // The pause touches the drawing alone: the line object is switched off, yet the hold stays, so
  // the craft does not speed up during a pause.
  EXPECT_FALSE(slower->Line->gameObject().activeSelf());
  EXPECT_TRUE(slower->IsSlowing());
  slower->Continue();
  world.StepFrames(1);
  EXPECT_EQ(ShownLines(*slower), 1);
}

}  // namespace
}  // namespace drovelGame::testing
