#include "tests/game/battle/venom/KindsFixture.h"

#include <algorithm>
#include <functional>

namespace drovelGame::testing {
namespace {

class VenomCopyTest : public KindsFixture {
 protected:
  VenomCopyTest() { GameGlobalData::GameState = GameState::Gaming; }

  // A copier of split level 2 and a plain virus of level 1 beside it, within its reach.
  void Pair() {
    copier = Put<VenomCopy>(kCopyId + 1, 30, {0, 0, 0});
    victim = Put(kPlainId, 12, {0.8f, 0, 0});
    need = GameGlobalData::NeedHitCount;
    load = GameGlobalData::ShowValue;
  }

  std::vector<VenomCopy*> Copiers() const {
    std::vector<VenomCopy*> all;
    for (VenomCommon* venom : OnField()) {
      if (auto* copy = dynamic_cast<VenomCopy*>(venom)) all.push_back(copy);
    }
    return all;
  }

  VenomCopy* copier = nullptr;
  VenomCommon* victim = nullptr;
  int need = 0;
  int load = 0;
};

TEST_F(VenomCopyTest, SwallowsAfterTwoSecondsAndTwoSecondsLaterMakesACopierOfTheSwallowedHits) {
  Pair();
  world.StepSeconds(1.9);
  EXPECT_FALSE(copier->IsCopying());
  EXPECT_FALSE(copier->IsCanTeamrHand() && copier->GetCanCopy());
  world.StepSeconds(0.4);  // it looks around ten times a second
  ASSERT_TRUE(copier->IsCopying());
  EXPECT_TRUE(victim->GetIsCopyProess());
  EXPECT_FALSE(copier->IsCanTeamrHand());
  victim->SetMoveSpeed(90, {0, 1});  // heading left as it is taken
  world.StepSeconds(1.1);
  EXPECT_FALSE(victim->gameObject().activeSelf());
  EXPECT_EQ(Copiers().size(), 1u);
  world.StepSeconds(2.1);
  const std::vector<VenomCopy*> copiers = Copiers();
  ASSERT_EQ(copiers.size(), 2u);
  VenomCopy* copy = copiers[0] == copier ? copiers[1] : copiers[0];
  EXPECT_FLOAT_EQ(copy->HitCountLeft(), 12);
  EXPECT_EQ(copy->GetBallVO().BallID, kCopyId + 1);
  EXPECT_TRUE(copier->IsCanTeamrHand());
  EXPECT_FALSE(copier->IsCopying());
  // The copy counts as a virus of its own level, the swallowed one not at all.
  EXPECT_EQ(GameGlobalData::NeedHitCount, need + 2 - 1);
  EXPECT_EQ(GameGlobalData::ShowValue, load + 2 - 1);
}

TEST_F(VenomCopyTest, NeverSwallowsACopierAnEqualOrLargerVirusOrNearAnEdge) {
  struct Case {
    const char* what;
    int victimId;
    float copierX;
  };
  const float edge = UIViewManager::Screen_WF;
  for (const Case& c : {Case{"a copier", kCopyId, 0}, Case{"its own level", kPlainId + 1, 0},
                        Case{"a larger one", kPlainId + 2, 0}, Case{"near an edge", kPlainId, edge - 1.5f}}) {
    SCOPED_TRACE(c.what);
    auto* copy = Put<VenomCopy>(kCopyId + 1, 30, {c.copierX, 0, 0});
    VenomCommon* other = Put(c.victimId, 12, {c.copierX - 0.8f, 0, 0});
    world.StepSeconds(3);
    EXPECT_FALSE(copy->IsCopying());
    EXPECT_FALSE(other->GetIsCopyProess());
    EXPECT_TRUE(other->gameObject().activeSelf());
    copy->Clean();
    other->Clean();
  }
}

TEST_F(VenomCopyTest, APauseGivesTheSwallowedVirusBackAndLeavesTheCopierFree) {
  struct Case {
    const char* when;
    double after;  // seconds after the swallow
  };
  for (const Case& c : {Case{"while it is taken in", 0.5}, Case{"while it is copied", 2}}) {
    SCOPED_TRACE(c.when);
    Pair();
    world.StepSeconds(2.3);
    ASSERT_TRUE(copier->IsCopying());
    world.StepSeconds(c.after);
    copier->Pause();
    victim->Pause();
    world.StepSeconds(3);
    copier->Continue();
    victim->Continue();
    EXPECT_FALSE(copier->IsCopying());
    EXPECT_TRUE(copier->IsCanTeamrHand());
    EXPECT_TRUE(victim->gameObject().activeSelf());
    EXPECT_FALSE(victim->GetIsCopyProess());
    EXPECT_FLOAT_EQ(victim->HitCountLeft(), 12);
    EXPECT_EQ(GameGlobalData::NeedHitCount, need);
    EXPECT_EQ(GameGlobalData::ShowValue, load);
    // It moves again and is shot like any virus.
    world.StepSeconds(0.1);
    TestBullet& bullet = MakeBullet(BulletType::SmallBullet, 100);
    const int hits = GameGlobalData::HitCount;
    victim->Hitting(bullet);
    EXPECT_EQ(GameGlobalData::HitCount, hits + 1);
    world.StepSeconds(4);
    EXPECT_EQ(Copiers().size(), 1u);  // no copy of a given-up swallow
    copier->Clean();
  }
}

TEST_F(VenomCopyTest, ACopierTakenOffTheFieldMidCopyMakesNothingLater) {
  Pair();
  world.StepSeconds(3.5);
  ASSERT_TRUE(copier->IsCopying());
  copier->Clean();
  world.StepSeconds(5);
  EXPECT_TRUE(Copiers().empty());
  EXPECT_FALSE(copier->IsCopying());
}

// A copier looks around (its scanner on) only from two seconds of game time after each release,
// however its last life ended, at full speed and in slow motion.
TEST_F(VenomCopyTest, APooledCopierLooksAroundAgainTwoSecondsAfterEachRelease) {
  for (const float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    world.time().timeScale = scale;
    copier = Put<VenomCopy>(kCopyId + 1, 30, {0, 0, 0});
    auto release = [&] {
      copier->Clean();
      copier->gameObject().SetActive(true);
      copier->Spawn(Record(kCopyId + 1, 30, {0, 0, 0}));
      copier->SetMoveSpeed(0, {0, 0});
    };
    world.StepSeconds(2.3 / scale);  // nothing within reach
    ASSERT_TRUE(copier->Scanner->enabled());
    for (const char* lastLife : {"ended while looking around", "ended mid-copy"}) {
      SCOPED_TRACE(lastLife);
      release();
      victim = Put(kPlainId, 12, {0.8f, 0, 0});
      world.StepSeconds(1.9 / scale);
      EXPECT_FALSE(copier->Scanner->enabled());
      EXPECT_FALSE(copier->IsCopying());
      world.StepSeconds(0.4 / scale);
      EXPECT_TRUE(copier->IsCopying());
      EXPECT_TRUE(victim->GetIsCopyProess());
    }
    copier->Clean();
  }
  world.time().timeScale = 1;
}

}  // namespace
}  // namespace drovelGame::testing
