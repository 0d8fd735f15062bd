/*
 * Checks how BulletManager keeps bullets by key: Spawn hands out a free bullet before it builds
 * one from a template, and Clean parks bullets and sets isDirty, which marks them free. The tests
 * work on the fixture's shared pool() and read its state back through Pool, InUse and IsParked.
 * They also cover requests refused because the type does not match, and bullets destroyed by the
 * pool or behind its back. Pointers to spawned bullets stay usable after Clean, but not after
 * Destroy.
 */
#include "game/battle/bullets/FireBallBullet.h"
#include "game/battle/bullets/LaserBullet.h"
#include "game/battle/bullets/SmallBullet.h"
#include "game/battle/bullets/ThunderBullet.h"
#include "game/core/ResPath.h"
#include "tests/game/battle/bullets/BulletsFixture.h"

namespace drovelGame::testing {
namespace {

class BulletPool : public BulletsFixture {
 protected:
  SmallBullet* Small() { return pool().Spawn<SmallBullet>(BulletType::SmallBullet, ResPath::BULLET_SMALL); }
  FireBallBullet* Ball() { return pool().Spawn<FireBallBullet>(BulletType::FireBall, ResPath::BULLET_FIRE_BULLET); }
};

TEST_F(BulletPool, AFreedBulletIsParkedAndHandedOutAgainBeforeANewOneIsMade) {
  SmallBullet* first = Small();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isDirty);
  EXPECT_EQ(first->transform().parent(), UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE));
  // The first bullet is still in use, so this call has to build another.
  SmallBullet* second = Small();
  EXPECT_NE(second, first);

  first->Clean();
  EXPECT_TRUE(IsParked(*first));
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(Small(), first);
  EXPECT_FALSE(first->isDirty);
  EXPECT_EQ(pool().Pool(BulletType::SmallBullet).size(), 2u);
}

TEST_F(BulletPool, NewBulletsSortAboveTheirLayer) {
  const int layerZ = static_cast<int>(UIViewManager::Instance().GetLayerTran(40)->localPosition().z);
  SmallBullet* bullet = Small();
  EXPECT_EQ(bullet->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder(), 2 + layerZ);
  bullet->Clean();
  Small();  // reused: not raised twice
  // Adding the layer's z again on reuse would give 2 + 2 * layerZ.
  EXPECT_EQ(bullet->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder(), 2 + layerZ);
}

TEST_F(BulletPool, CleanParksEveryBulletInUseOfEveryKindOrOfOneKind) {
  SmallBullet* small = Small();
  Small()->Clean();
  FireBallBullet* ball = Ball();

  pool().Clean(BulletType::FireBall);
  EXPECT_TRUE(IsParked(*ball));
  EXPECT_FALSE(small->isDirty);
  pool().Clean(BulletType::Thunder);  // no such pool yet: the others are left as they are
  EXPECT_FALSE(small->isDirty);
  EXPECT_TRUE(pool().Pool(BulletType::Thunder).empty());

  // Takes the parked fire ball out again, so that its parking below is the work of the Clean()
  // without a key.
  Ball();
  pool().Clean();
  EXPECT_EQ(InUse(BulletType::SmallBullet), 0);
  EXPECT_EQ(InUse(BulletType::FireBall), 0);
  EXPECT_TRUE(IsParked(*small));
  EXPECT_TRUE(IsParked(*ball));
}

TEST_F(BulletPool, AKindThatDoesNotMatchItsKeyOrTemplateGivesNone) {
  // Nothing is pooled under this key yet, so the template decides; the refused bullet must not
  // stay in the pool.
  EXPECT_EQ(pool().Spawn<FireBallBullet>(BulletType::SmallBullet, ResPath::BULLET_SMALL), nullptr);
  EXPECT_TRUE(log.Contains("Bullet template is not that bullet:GameObject/Bullet/bullet_main1"));
  EXPECT_TRUE(pool().Pool(BulletType::SmallBullet).empty());

  Small()->Clean();
  // The freed small bullet is now the candidate for reuse, so the mismatch is found in the pool
  // and not in the template.
  EXPECT_EQ(pool().Spawn<ThunderBullet>(BulletType::SmallBullet, ResPath::BULLET_THUNDER), nullptr);
  EXPECT_TRUE(log.Contains("Bullet pool holds another kind:0"));
  EXPECT_TRUE(pool().Pool(BulletType::SmallBullet).front()->isDirty);  // still free

  EXPECT_EQ(pool().Spawn<LaserBullet>(BulletType::Lase, "GameObject/Bullet/missing"), nullptr);
  EXPECT_TRUE(pool().Pool(BulletType::Lase).empty());
}

TEST_F(BulletPool, DestroyRemovesEveryPooledBullet) {
  // Refs turn false once their object is destroyed, where raw pointers would dangle.
  engine::Ref<SmallBullet> small = Small();
  engine::Ref<FireBallBullet> ball = Ball();
  pool().Destroy();
  EXPECT_TRUE(pool().Pool(BulletType::SmallBullet).empty());
  world.StepFrames(1);
  EXPECT_FALSE(small);
  EXPECT_FALSE(ball);
  EXPECT_NE(Small(), nullptr);
}

TEST_F(BulletPool, ABulletDestroyedUnderThePoolLeavesIt) {
  SmallBullet* gone = Small();
  // Freed first, so the dead bullet is the very one the next Spawn would otherwise reuse.
  gone->Clean();
  world.DestroyImmediate(&gone->gameObject());
  SmallBullet* fresh = Small();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(pool().Pool(BulletType::SmallBullet), std::vector<Bullet*>{fresh});
}

TEST_F(BulletPool, TheHitPointFollowsTheBulletAfterEachFrame) {
  FireBallBullet* ball = Ball();
  ball->SetProperty(1, 6);
  ball->transform().SetLocalPosition({1, 0, 0});
  ball->SetMoveSpeed(0);
  world.StepFrames(1);
  EXPECT_FLOAT_EQ(ball->stayPos.y, ball->transform().localPosition().y);
  // At 6 units a second, one frame of 1/60 s lifts it by about 0.1.
  EXPECT_GT(ball->stayPos.y, 0);
}

}  // namespace
}  // namespace drovelGame::testing
