/*
 * Tests how a spawner releases its bursts of children over time, and what a splasher leaves behind
 * when it is shot. The spawner tests step the world to moments just before and after a release and
 * count the viruses on the field besides the spawner. The level's counters are static values in
 * GameGlobalData, so tests note them first and compare the difference.
 */
#include "tests/game/battle/venom/KindsFixture.h"

#include <algorithm>
#include <cmath>

namespace drovelGame::testing {
namespace {

class VenomSpawnerTest : public KindsFixture {
 protected:
  // The viruses on the field other than `except`.
  std::vector<VenomCommon*> Others(const VenomCommon* except) const {
    // OnField's result is held in a local vector, so erasing from it leaves the field as it is.
    // When `except` is no longer on the field nothing is erased and the full list comes back.
    std::vector<VenomCommon*> all = OnField();
    std::erase(all, except);
    return all;
  }
};

TEST_F(VenomSpawnerTest, ReleasesTwoBurstsOfSixChildrenThatCountTowardTheLevelAndPayNoCoins) {
  auto* spawner = Put<VenomSpawner>(kSpawnerId + 1, 70, {0, 3, 0});
  // Read after the spawner is placed, so that its own share is already in both numbers and the
  // later + 1 belongs to the first child.
  const int need = GameGlobalData::NeedHitCount;
  const int load = GameGlobalData::ShowValue;
  world.StepSeconds(4.9);
  EXPECT_TRUE(Others(spawner).empty());
  world.StepSeconds(0.2);  // 5 s: the first child
  ASSERT_EQ(Others(spawner).size(), 1u);
  VenomCommon* child = Others(spawner).front();
  EXPECT_EQ(child->GetBallVO().BallID, kSpawnerId);
  EXPECT_FLOAT_EQ(child->HitCountLeft(), 4);  // ceil(70 x 0.05)
  EXPECT_EQ(child->GetBallVO().ChildFlag, 1);
  EXPECT_NE(dynamic_cast<VenomSpawner*>(child), nullptr);
  EXPECT_GT(child->GetCurrMoveSpeed().y, 0);  // within 45 degrees of straight up
  EXPECT_EQ(GameGlobalData::NeedHitCount, need + 1);
  EXPECT_EQ(GameGlobalData::ShowValue, load + 1);

  world.StepSeconds(2.5);  // 7.6 s: the whole first burst
  EXPECT_EQ(Others(spawner).size(), 6u);
  world.StepSeconds(8);  // 15.6 s: the second burst
  EXPECT_EQ(Others(spawner).size(), 12u);
  // At 25.6 s a third burst would have shown; the count has to stay at two bursts of six.
  world.StepSeconds(10);
  EXPECT_EQ(Others(spawner).size(), 12u);
  EXPECT_FALSE(spawner->IsSpawning());

  // A child shot down counts as destroyed and pays nothing.
  TestBullet& bullet = MakeBullet(BulletType::SmallBullet, 10);
  const int hits = GameGlobalData::HitCount;
  // The bullet's 10 is more than the 4 hits the child has left, so one hit destroys it.
  Others(spawner).front()->Hitting(bullet);
  EXPECT_EQ(GameGlobalData::HitCount, hits + 1);
  EXPECT_TRUE(pickups->floatCoins.empty());
}

TEST_F(VenomSpawnerTest, TheSmallestSpawnerReleasesNothing) {
  auto* spawner = Put<VenomSpawner>(kSpawnerId, 70, {0, 3, 0});
  EXPECT_FALSE(spawner->IsSpawning());
  // Sixteen seconds is past the 15.6 s at which the next larger spawner has released both bursts.
  world.StepSeconds(16);
  EXPECT_TRUE(Others(spawner).empty());
}

TEST_F(VenomSpawnerTest, InTheLowestFifthTheChildrenAreSkippedAndNotMadeUpLater) {
  // The lowest fifth of the screen begins at 0.6 of the half height below the centre, since a
  // fifth of the full height is 0.4 of the half. A position at 0.7 is therefore inside it.
  const float low = -UIViewManager::Instance().uiHeightHalf() / 100 * 0.7f;
  auto* spawner = Put<VenomSpawner>(kSpawnerId + 1, 70, {0, low, 0});
  ASSERT_TRUE(spawner->checkBounds());
  world.StepSeconds(8);
  EXPECT_TRUE(Others(spawner).empty());
  spawner->transform().SetLocalPosition({0, 3, 0});
  EXPECT_FALSE(spawner->checkBounds());
  // By now 16 s have passed, enough for both bursts. Six children instead of twelve show that the
  // skipped burst used up its turn.
  world.StepSeconds(8);
  EXPECT_EQ(Others(spawner).size(), 6u);
}

TEST_F(VenomSpawnerTest, ThePauseHoldsTheBurstsAndDeathEndsThem) {
  auto* spawner = Put<VenomSpawner>(kSpawnerId + 1, 70, {0, 3, 0});
  world.StepSeconds(4);
  spawner->Pause();
  world.StepSeconds(5);
  EXPECT_TRUE(Others(spawner).empty());
  spawner->Continue();
  // Only unpaused time counts: 4 s before the pause and 1.1 s after it make 5.1 s, just past the
  // first release at 5 s.
  world.StepSeconds(1.1);
  EXPECT_EQ(Others(spawner).size(), 1u);
  spawner->Clean();
  world.StepSeconds(10);
  // The one virus left is the child released before the Clean; the rest of the burst never comes.
  EXPECT_EQ(OnField().size(), 1u);
}

TEST_F(VenomSpawnerTest, ASplasherLeavesAThirdVirusOfHalfItsHitsFlyingStraightUp) {
  auto* splasher = Put<VenomSplasher>(kSplasherId + 1, 40, {0, 2, 0});
  const int need = GameGlobalData::NeedHitCount;
  TestBullet& bullet = MakeBullet(BulletType::SmallBullet, 40);
  // The bullet's 40 equals the splasher's hits, so this single hit kills it and leaves viruses of
  // 40 / 2 = 20.
  splasher->Hitting(bullet);
  ASSERT_TRUE(splasher->GetIsDie());
  const std::vector<VenomCommon*> made = OnField();
  ASSERT_EQ(made.size(), 3u);
  // The split children fly off to the sides; the third has no side.
  EXPECT_EQ(std::ranges::count_if(made, [](VenomCommon* v) { return v->HitCountLeft() == 20; }), 3);
  const auto third = std::ranges::find_if(made, [](VenomCommon* v) { return v->GetBallVO().Dir == 0; });
  ASSERT_NE(third, made.end());
  EXPECT_EQ((*third)->GetBallVO().BallID, kSplasherId);
  EXPECT_NEAR((*third)->GetCurrMoveSpeed().x, 0, 1e-5);
  EXPECT_FLOAT_EQ((*third)->GetCurrMoveSpeed().y, (*third)->GetBallVO().MoveSpeed);
  // Three viruses appear, but the target rises by just one.
  EXPECT_EQ(GameGlobalData::NeedHitCount, need + 1);
}

}  // namespace
}  // namespace drovelGame::testing
