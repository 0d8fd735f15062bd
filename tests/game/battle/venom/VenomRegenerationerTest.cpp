/*
 * Checks the virus that heals itself: the rhythm and size of its steps, the stop at the full
 * count, and the spin and colour of its crosses. Time is stepped to just before and just after a
 * step is due, so a change in the interval shows up as a wrong hit count.
 */
#include "tests/game/battle/venom/KindsFixture.h"

namespace drovelGame::testing {
namespace {

using VenomRegenerationerTest = KindsFixture;

TEST_F(VenomRegenerationerTest, HealsItselfEveryHalfSecondAlsoWhilePaused) {
  struct Case {
    float full, left, perStep;
  };
  // The expected steps fit 1 % of the full count, rounded up: 0.3 becomes 1, and 1000 gives 10.
  for (const Case& c : {Case{30, 10, 1}, Case{1000, 900, 10}}) {
    SCOPED_TRACE(c.full);
    auto* venom = Put<VenomRegenerationer>(kRegenerationerId, c.full, {0, 0, 0});
    venom->SetHP(c.left);
    world.StepSeconds(0.45);
    EXPECT_EQ(venom->HitCountLeft(), c.left);
    EXPECT_TRUE(HealParticlesEmit(*venom));
    world.StepSeconds(0.1);
    EXPECT_EQ(venom->HitCountLeft(), c.left + c.perStep);
    // The pause comes at 0.55 s and the next step is due at 1 s, so the second gain falls wholly
    // within the pause.
    venom->Pause();
    world.StepSeconds(0.5);
    EXPECT_EQ(venom->HitCountLeft(), c.left + 2 * c.perStep);
    venom->Clean();
  }
}

TEST_F(VenomRegenerationerTest, StopsAtItsFullCountAndItsParticlesWithIt) {
  auto* venom = Put<VenomRegenerationer>(kRegenerationerId, 30, {0, 0, 0});
  venom->SetHP(29);
  // Covers two intervals: the first step fills 29 up to 30 and the second must not go beyond it.
  world.StepSeconds(1.1);
  EXPECT_EQ(venom->HitCountLeft(), 30);
  EXPECT_FALSE(HealParticlesEmit(*venom));
}

TEST_F(VenomRegenerationerTest, ItsCrossesSpinOncePerTwoSecondsPerSplitLevelAndTheBodyStaysStill) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    auto* venom = Put<VenomRegenerationer>(kRegenerationerId + level - 1, 30, {0, 0, 0});
    world.StepSeconds(1);
    // After one second a level 1 virus has made half a turn, 180 degrees, and a level 2 virus a
    // quarter, 90.
    const float expected = 180.0f / static_cast<float>(level);
    for (const auto& child : venom->CrossTran->children()) {
      // Cross2 starts out turned by 45 degrees, which is taken off to compare the spin alone.
      EXPECT_NEAR(child->transform().localRotation() - (child->name() == "Cross2" ? 45.0f : 0.0f), expected, 4);
    }
    EXPECT_EQ(venom->sprRenderers[0]->transform().localRotation(), 0);
    venom->Clean();
  }
}

TEST_F(VenomRegenerationerTest, ItsCrossesTakeTheBodysColour) {
  auto* venom = Put<VenomRegenerationer>(kRegenerationerId, 30, {0, 0, 0});
  venom->SetHP(3);
  // Keeps the loop below from passing on an empty list. No frame is stepped after SetHP, so the
  // colours must already match by now.
  ASSERT_EQ(venom->CrossRenderers.size(), 2u);
  for (const auto& cross : venom->CrossRenderers) EXPECT_EQ(cross->color(), venom->GetCurrentColor());
}

}  // namespace
}  // namespace drovelGame::testing
