/*
 * Tests which viruses a teamer's hand may grab, how it carries them and what ends the hold. A hold
 * shows as a VenomTeamerCaptured component on the held virus, which names the hand that owns it.
 * The first test lets the physics make the contact; the others call the hand's trigger handler
 * directly, which lets them choose the pair. Letting go is checked a frame after the teamer or the
 * virus leaves play.
 */
#include "engine/physics/Collider.h"
#include "tests/game/battle/venom/KindsFixture.h"

namespace drovelGame::testing {
namespace {

class VenomTeamerTest : public KindsFixture {
 protected:
  VenomTeamerTest() { GameGlobalData::GameState = GameState::Gaming; }

  // `at` throws for a hand the teamer does not have. The reference is valid only while the hand
  // object lives.
  static VenomTeamerHand& Hand(VenomTeamer& teamer, size_t i = 0) { return *teamer._hands.at(i).Get(); }

  // The hand meets `venom` as its trigger would.
  static void Touch(VenomTeamerHand& hand, VenomCommon& venom) {
    // Works at any distance, so the viruses can be placed apart. `venom` must carry a Collider,
    // because the result is dereferenced at once.
    hand.OnTriggerEnter(*venom.gameObject().GetComponent<engine::Collider>());
  }

  static bool Held(const VenomCommon& venom) { return venom.gameObject().GetComponent<VenomTeamerCaptured>(); }
};

TEST_F(VenomTeamerTest, AHandTouchingAVirusThroughThePhysicsHoldsItAtItsBindPointAsTheRingTurns) {
  auto* teamer = Put<VenomTeamer>(kTeamerId + 1, 40, {0, 0, 0});
  VenomTeamerHand& hand = Hand(*teamer);
  // Placed right on the hand, so that the physics reports the contact without the Touch helper.
  VenomCommon* venom = Put(kPlainId, 10, hand.transform().position());
  world.time().timeScale = 0.5f;
  world.StepFrames(2);
  ASSERT_EQ(hand.HeldVenom(), venom);
  EXPECT_TRUE(hand.isIngoreScale());
  const engine::Vec3 start = venom->transform().position();
  world.StepSeconds(2);
  world.time().timeScale = 1;
  world.StepSeconds(1);
  // It swings round with the ring, at most a frame's turn behind the bind point.
  EXPECT_LT(engine::Vec3::Distance(venom->transform().position(), hand.BindPos->transform().position()), 0.05f);
  EXPECT_GT(engine::Vec3::Distance(venom->transform().position(), start), 0.3f);
}

TEST_F(VenomTeamerTest, GrabsVirusesOfItsOwnLevelOrSmallerOnly) {
  struct Case {
    int level;
    bool grabbed;
  };
  // The teamer is kTeamerId + 1, split level 2. The cases lie below, at and above that level, and
  // the equal one is still grabbed.
  for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, false}}) {
    SCOPED_TRACE(c.level);
    auto* teamer = Put<VenomTeamer>(kTeamerId + 1, 40, {0, 0, 0});
    VenomCommon* venom = Put(kPlainId + c.level - 1, 10, {3, 0, 0});
    Touch(Hand(*teamer), *venom);
    EXPECT_EQ(Held(*venom), c.grabbed);
    // Both are taken out and a frame is stepped so that no hold or hand reaches into the next
    // case.
    teamer->Clean();
    venom->Clean();
    world.StepFrames(1);
  }
}

TEST_F(VenomTeamerTest, AHeldTeamerGrabsNoTeamerButOtherViruses) {
  auto* holder = Put<VenomTeamer>(kTeamerId + 2, 40, {0, 0, 0});
  auto* held = Put<VenomTeamer>(kTeamerId + 1, 40, {3, 0, 0});
  Touch(Hand(*holder), *held);
  ASSERT_TRUE(Held(*held));
  // At level 1 it is smaller than the level 2 teamer beside it, so size cannot be the reason for
  // the refusal.
  auto* third = Put<VenomTeamer>(kTeamerId, 40, {-3, 0, 0});
  Touch(Hand(*held), *third);
  EXPECT_FALSE(Held(*third));
  VenomCommon* plain = Put(kPlainId, 10, {-3, 3, 0});
  // This is the same hand that was refused above: a refused touch does not use it up.
  Touch(Hand(*held), *plain);
  EXPECT_TRUE(Held(*plain));
}

TEST_F(VenomTeamerTest, ACopierIsGrabbedOnlyBetweenItsCopies) {
  // Level 3 against a copier of level 2, so only the copying decides whether the grab works.
  auto* teamer = Put<VenomTeamer>(kTeamerId + 2, 40, {-3, 3, 0});
  auto* copier = Put<VenomCopy>(kCopyId + 1, 30, {0, 0, 0});
  VenomCommon* victim = Put(kPlainId, 12, {0.8f, 0, 0});
  world.StepSeconds(2.3);
  ASSERT_TRUE(copier->IsCopying());
  Touch(Hand(*teamer), *copier);
  EXPECT_FALSE(Held(*copier));
  world.StepSeconds(3.2);
  ASSERT_FALSE(copier->IsCopying());
  world.StepSeconds(4);  // the cool-down after a copy
  Touch(Hand(*teamer), *copier);
  EXPECT_TRUE(Held(*copier));
  EXPECT_FALSE(victim->gameObject().activeSelf());
}

TEST_F(VenomTeamerTest, ItsDeathLetsGoAndTheReleasedVirusBouncesOffTheWallsAgain) {
  auto* teamer = Put<VenomTeamer>(kTeamerId + 1, 40, {0, 0, 0});
  VenomCommon* venom = Put(kPlainId, 10, {3, 0, 0});
  Touch(Hand(*teamer), *venom);
  world.StepFrames(1);
  ASSERT_TRUE(Held(*venom));
  teamer->Hitting(1000);
  world.StepFrames(1);
  EXPECT_FALSE(Held(*venom));
  EXPECT_EQ(Hand(*teamer).HeldVenom(), nullptr);

  const float edge = UIViewManager::Screen_WF;
  // Starts 1 from the left wall. The angle of 90 turns (0, 4) into a flight to the left at 4 a
  // second, so it must meet the wall within the second and come back with a positive x.
  venom->transform().SetLocalPosition({-edge + 1, 0, 0});
  venom->SetMoveSpeed(90, {0, 4});  // toward the left wall
  world.StepSeconds(1);
  EXPECT_GT(venom->GetCurrMoveSpeed().x, 0);
}

TEST_F(VenomTeamerTest, AHoldEndsWithTheHeldVirusAndIsNotUndoneOnItsNextLife) {
  auto* first = Put<VenomTeamer>(kTeamerId + 1, 40, {0, 0, 0});
  auto* second = Put<VenomTeamer>(kTeamerId + 1, 40, {0, 4, 0});
  VenomCommon* venom = Put(kPlainId, 10, {3, 0, 0});
  Touch(Hand(*first), *venom);
  venom->Clean();  // taken out of play while held
  world.StepFrames(1);
  EXPECT_FALSE(Held(*venom));
  venom->Spawn(Record(kPlainId, 10, {3, 2, 0}));  // the pool's next use of the same object
  venom->SetMoveSpeed(0, {0, 0});
  // Shows that a hand is spent after one virus, even if that virus was cleaned and spawned again.
  Touch(Hand(*first), *venom);
  EXPECT_FALSE(Held(*venom));  // that hand took its one virus
  Touch(Hand(*second), *venom);
  ASSERT_TRUE(Held(*venom));
  // The first hand once held this very object, so its release must check who the holder is now.
  // Without that, the second teamer's hold would be lost.
  first->Clean();  // the first teamer lets go of what it no longer holds
  world.StepFrames(1);
  ASSERT_TRUE(Held(*venom));
  EXPECT_EQ(venom->gameObject().GetComponent<VenomTeamerCaptured>()->Hand(), &Hand(*second));
}

}  // namespace
}  // namespace drovelGame::testing
