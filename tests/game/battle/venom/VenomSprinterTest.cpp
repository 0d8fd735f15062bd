/*
 * Tests the sprinter's cycle of normal flight and sprint by measuring single frames. A frame's
 * distance and the turn of its cross are sampled in each phase and compared with the normal phase,
 * so the sprinter's base speed need not be known. Pausing stops the cycle's clock, and cleaning
 * the virus puts the speed factor back to 1.
 */
#include "tests/game/battle/venom/KindsFixture.h"

namespace drovelGame::testing {
namespace {

class VenomSprinterTest : public KindsFixture {
 protected:
  // Distance flown and turns of the cross in the next frame.
  std::pair<float, float> NextFrame(VenomSprinter& sprinter) {
    const engine::Vec3 from = sprinter.transform().localPosition();
    const float turned = sprinter.Cross2->transform().localRotation();
    world.StepFrames(1);
    // Before minus after makes a backwards spin positive, and the factor 60 turns one frame into a
    // second. A cross that falls by 6 degrees in a frame gives 6 / 360 * 60 = 1 turn a second.
    return {engine::Vec3::Distance(sprinter.transform().localPosition(), from),
            (turned - sprinter.Cross2->transform().localRotation()) / 360 * 60};
  }

  VenomSprinter* Flying() {
    auto* sprinter = Put<VenomSprinter>(kSprinterId, 10, {0, 0, 0});
    sprinter->SetMoveSpeed(90, {0, 1});  // slowly sideways, clear of the walls
    return sprinter;
  }
};

TEST_F(VenomSprinterTest, SprintsAtOnePointFourTimesItsSpeedWithTheCrossSpinningFaster) {
  VenomSprinter* sprinter = Flying();
  // The samples fall at about 1, 2 and 3.5 s: before the sprint begins at 1.5 s, within it, and
  // after it ends at 3 s.
  world.StepSeconds(1);
  const auto [normalStep, normalTurns] = NextFrame(*sprinter);
  EXPECT_NEAR(normalTurns, 1, 0.02f);  // one turn a second, backwards
  world.StepSeconds(1);                // 1.5 s on: the sprint
  const auto [sprintStep, sprintTurns] = NextFrame(*sprinter);
  EXPECT_NEAR(sprintStep / normalStep, 1.4f, 1e-3);
  EXPECT_NEAR(sprintTurns, 2.4f, 0.05f);
  world.StepSeconds(1.5);  // 3 s on: normal again
  EXPECT_NEAR(NextFrame(*sprinter).first / normalStep, 1, 1e-3);
}

TEST_F(VenomSprinterTest, TheCycleWaitsWhilePausedAndEndsWithTheVirus) {
  VenomSprinter* sprinter = Flying();
  world.StepSeconds(1);
  sprinter->Pause();
  world.StepSeconds(2);
  sprinter->Continue();
  // The two paused seconds do not count, so the cycle stands at 1.4 s here and at 1.6 s after the
  // next step, on either side of the 1.5 s start.
  world.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(sprinter->SpeedFactor(), 1);
  world.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(sprinter->SpeedFactor(), 1.4f);

  // Cleaned in mid-sprint, while the factor is 1.4, so the 1 read below shows a real reset.
  sprinter->Clean();
  world.StepSeconds(2);
  EXPECT_FLOAT_EQ(sprinter->SpeedFactor(), 1);
}

}  // namespace
}  // namespace drovelGame::testing
