#include "tests/game/battle/venom/KindsFixture.h"

#include <map>

namespace drovelGame::testing {
namespace {

class VenomTrackerTest : public KindsFixture {
 protected:
  static float Reach(const engine::SpriteRenderer& tentacle) {
    return tentacle.transform().localPosition().xy().Length();
  }

  Player& craft = Craft({0, -2.5f, 0});
};

TEST_F(VenomTrackerTest, IgnoresTheCraftForItsFirstSecondAlsoAcrossAPause) {
  auto* tracker = Put<VenomTracker>(kTrackerId, 10, {1, -2.5f, 0});
  world.StepSeconds(0.5);
  tracker->Pause();
  world.StepSeconds(1);
  tracker->Continue();
  world.StepSeconds(0.4);
  EXPECT_FALSE(tracker->GetIsTracked());
  world.StepSeconds(0.2);
  EXPECT_TRUE(tracker->GetIsTracked());
}

// 16 tentacles and the craft straight to the right: tentacle 0 reaches out at once, then its
// neighbours on both sides every 0.1 s, the opposite one last.
TEST_F(VenomTrackerTest, TheTentacleFacingTheCraftReachesOutFirst) {
  auto* tracker = Put<VenomTracker>(kTrackerId, 10, {-1.5f, -2.5f, 0});
  craft.transform().SetLocalPosition({-1.5f + 1.2f, -2.5f, 0});
  ASSERT_EQ(tracker->Tentacles().size(), 16u);
  for (const auto& tentacle : tracker->Tentacles()) EXPECT_NEAR(Reach(*tentacle), 0.4f, 1e-4);
  world.StepSeconds(0.95);
  ASSERT_FALSE(tracker->GetIsTracked());

  std::map<int, float> startedAt;  // tentacle -> seconds after the lock when it began to move
  float since = -1;
  for (int frame = 0; frame < 90; ++frame) {
    world.StepFrames(1);
    if (since < 0 && tracker->GetIsTracked()) since = 0;
    if (since < 0) continue;
    for (int i = 0; i < 16; ++i) {
      if (!startedAt.contains(i) && Reach(*tracker->Tentacles()[static_cast<size_t>(i)]) > 0.41f) startedAt[i] = since;
    }
    since += 1.0f / 60;
  }
  const std::pair<int, float> expected[] = {{0, 0}, {1, 0.1f}, {15, 0.1f}, {4, 0.4f}, {12, 0.4f}, {8, 0.8f}};
  for (auto [tentacle, delay] : expected) {
    ASSERT_TRUE(startedAt.contains(tentacle)) << tentacle;
    EXPECT_NEAR(startedAt[tentacle], delay, 0.04f) << "tentacle " << tentacle;
  }
  EXPECT_NEAR(Reach(*tracker->Tentacles()[8]), 0.65f, 1e-3);

  craft.transform().SetLocalPosition({5, 8, 0});  // gone: every tentacle comes back at once
  world.StepSeconds(0.4);
  EXPECT_FALSE(tracker->GetIsTracked());
  for (const auto& tentacle : tracker->Tentacles()) EXPECT_NEAR(Reach(*tentacle), 0.4f, 1e-3);
}

TEST_F(VenomTrackerTest, ALockedOnTrackerTurnsTowardTheCraftAtItsOwnSpeed) {
  auto* tracker = Put<VenomTracker>(kTrackerId + 2, 10, {-1.5f, 1, 0});  // split level 3: a circle of 2.2
  const float speed = tracker->GetInitMoveSpeed();
  tracker->SetMoveSpeed(180, {0, speed});  // falling straight down, the craft below to the right
  world.StepSeconds(1.6);
  ASSERT_TRUE(tracker->GetIsTracked());
  const engine::Vec2 velocity = tracker->GetCurrMoveSpeed().xy();
  const engine::Vec2 toCraft = (craft.transform().position() - tracker->transform().position()).xy().Normalized();
  EXPECT_GT(engine::Vec2::Dot(velocity.Normalized(), toCraft), 0.95f);
  EXPECT_NEAR(velocity.Length(), speed, 0.05f * speed);
}

TEST_F(VenomTrackerTest, ItsScanCircleIsFourTimesItsColliderAndAReuseStartsIdle) {
  auto* tracker = Put<VenomTracker>(kTrackerId + 2, 10, {1, -2.5f, 0});  // split level 3
  world.StepSeconds(1.5);
  const float collider = tracker->CircleRadius * tracker->GetBallVO().Scale;
  EXPECT_NEAR(tracker->Scanner->Radius, 4 * collider, 1e-4);
  ASSERT_TRUE(tracker->GetIsTracked());

  tracker->Clean();
  tracker->gameObject().SetActive(true);  // the pool hands the object out again
  tracker->Spawn(Record(kTrackerId, 10, {1, -2.5f, 0}));
  EXPECT_FALSE(tracker->GetIsTracked());
  EXPECT_TRUE(tracker->IsPauseTracking());
  for (const auto& tentacle : tracker->Tentacles()) EXPECT_NEAR(Reach(*tentacle), 0.4f, 1e-4);
}

}  // namespace
}  // namespace drovelGame::testing
