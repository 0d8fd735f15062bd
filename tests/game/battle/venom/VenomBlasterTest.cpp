/*
 * Plays blaster viruses through swelling, bursting and chain reactions, and puts blasts on the
 * craft directly to see when they fail the level. A shot starts the swell, stepping the world
 * brings the burst, and the blast then appears as its own object on the sprite layer, where
 * Blasts() counts it. Fails are read from the commands gathered in `sent`. The tests share the
 * state in GameGlobalData, so the order in which they set IsHurt and GameState matters.
 */
#include "tests/game/battle/venom/KindsFixture.h"

#include <algorithm>
#include <string>

namespace drovelGame::testing {
namespace {

class VenomBlasterTest : public KindsFixture {
 protected:
  VenomBlasterTest() { GameGlobalData::GameState = GameState::Gaming; }

  // The blasts on the play field.
  int Blasts() const {
    int count = 0;
    for (const auto& child :
         UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE)->gameObject().children()) {
      // An object marked for destruction can still be listed as a child, so it is left out of the
      // count.
      if (child->GetComponent<VenomBlasterExplo>() && !child->IsDestroying()) ++count;
    }
    return count;
  }

  // A damage of 1000 is far above the 10 hits of the viruses it is used on, so one shot brings
  // them to zero.
  void ShootDown(VenomCommon& venom) { venom.Hitting(MakeBullet(BulletType::SmallBullet, 1000)); }

  long Fails() const { return std::ranges::count(sent, std::string(Commands::GAME_FAIL)); }

  // A blast put where the craft is.
  void BlastOn(const Player& craft) {
    engine::GameObject* blast = world.Instantiate(ResPath::BLASTER_EXPLO);
    ASSERT_NE(blast, nullptr);
    blast->transform().SetParent(UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE), false);
    // The world position is set after the parenting, so the layer's own transform cannot shift the
    // blast off the craft.
    blast->transform().SetPosition(craft.transform().position());
  }
};

TEST_F(VenomBlasterTest, TheSmallestSwellsForASecondOfGameTimeThenBurstsAndCounts) {
  auto* blaster = Put<VenomBlaster>(kBlasterId, 10, {0, 2, 0});
  const int hits = GameGlobalData::HitCount;
  world.time().timeScale = 0.5f;  // the slow motion of a lifted finger
  ShootDown(*blaster);
  EXPECT_TRUE(blaster->IsExploding());
  EXPECT_FALSE(blaster->GetIsDie());
  EXPECT_FALSE(blaster->GetCanCopy());  // neither swallowed nor grabbed while it swells
  EXPECT_EQ(Text(*blaster), "0");
  world.StepSeconds(1);  // half a second of game time
  EXPECT_EQ(Blasts(), 0);
  world.time().timeScale = 1;
  // Game time is now 0.5 + 0.45 = 0.95 s, just short of the burst; the next 0.1 s takes it to 1.05
  // s.
  world.StepSeconds(0.45);
  EXPECT_EQ(Blasts(), 0);
  world.StepSeconds(0.1);
  EXPECT_EQ(Blasts(), 1);
  EXPECT_TRUE(blaster->GetIsDie());
  EXPECT_EQ(GameGlobalData::HitCount, hits + 1);
  world.StepSeconds(1);  // the blast ends with its effect
  EXPECT_EQ(Blasts(), 0);
}

TEST_F(VenomBlasterTest, ALargerBlasterShotDownSplitsAtOnce) {
  auto* blaster = Put<VenomBlaster>(kBlasterId + 1, 10, {0, 2, 0});
  ShootDown(*blaster);
  EXPECT_TRUE(blaster->GetIsDie());
  EXPECT_EQ(OnField().size(), 2u);
  // Twice the length of a swell, so a burst that was merely delayed would show up here.
  world.StepSeconds(2);
  EXPECT_EQ(Blasts(), 0);
}

TEST_F(VenomBlasterTest, ABurstSetsOffNeighboursWithinThreeUnitsThatAreAlmostSpent) {
  struct Case {
    float full, left, distance;
    bool setOff;
  };
  // The cases bracket both limits: 5 of 50 hits goes off and 6 of 50 does not, 2.5 units is near
  // enough and 3.5 is not.
  for (const Case& c :
       {Case{50, 5, 2.5f, true}, Case{50, 6, 2.5f, false}, Case{400, 1, 2.5f, true}, Case{50, 5, 3.5f, false}}) {
    SCOPED_TRACE(::testing::Message() << c.full << "/" << c.left << " at " << c.distance);
    auto* first = Put<VenomBlaster>(kBlasterId, 10, {0, 2, 0});
    auto* neighbour = Put<VenomBlaster>(kBlasterId, c.full, {c.distance, 2, 0});
    neighbour->SetHP(c.left);
    world.StepFrames(1);
    ShootDown(*first);
    world.StepSeconds(1.05);
    ASSERT_TRUE(first->GetIsDie());
    EXPECT_EQ(neighbour->IsExploding(), c.setOff);
    // The neighbour starts its own one-second swell at the first burst, so it needs another full
    // second before it dies.
    world.StepSeconds(1.05);
    EXPECT_EQ(neighbour->GetIsDie(), c.setOff);
    // A neighbour that was not set off is still alive at this point and would disturb the next
    // case.
    neighbour->Clean();
    world.StepSeconds(1);
  }
}

TEST_F(VenomBlasterTest, TheBlastFailsTheLevelOnceAndOnlyForACraftInPlay) {
  // The base fixture turns IsHurt on, and under it a blast fails nothing.
  GameGlobalData::IsHurt = false;
  Player& craft = Craft({0, -2, 0});
  BlastOn(craft);
  world.StepFrames(2);
  EXPECT_EQ(Fails(), 1);
  EXPECT_TRUE(GameGlobalData::IsDie);
  BlastOn(craft);  // a second blast on the destroyed craft
  world.StepFrames(2);
  EXPECT_EQ(Fails(), 1);
}

TEST_F(VenomBlasterTest, TheBlastSparesAShieldedCraftAndGoesWithTheLevel) {
  Player& craft = Craft({0, -2, 0});
  GameGlobalData::IsHurt = true;  // the shield after a revive
  BlastOn(craft);
  world.StepFrames(2);
  EXPECT_EQ(Fails(), 0);
  EXPECT_EQ(Blasts(), 1);
  // With the shield gone first, the absence of a fail below is due to the level's state alone.
  GameGlobalData::IsHurt = false;
  GameGlobalData::GameState = GameState::Pass;
  world.StepFrames(2);
  EXPECT_EQ(Blasts(), 0);
  EXPECT_EQ(Fails(), 0);
}

TEST_F(VenomBlasterTest, ASwellCutShortByTheLevelsEndBurstsNothingAndCountsNothing) {
  auto* blaster = Put<VenomBlaster>(kBlasterId, 10, {0, 2, 0});
  // One unit away with a single hit left, it would be set off by a burst, which makes it a
  // detector for one.
  auto* neighbour = Put<VenomBlaster>(kBlasterId, 10, {1, 2, 0});
  neighbour->SetHP(1);
  const int hits = GameGlobalData::HitCount;
  ShootDown(*blaster);
  world.StepSeconds(0.5);
  blaster->Clean();
  world.StepSeconds(2);
  EXPECT_EQ(Blasts(), 0);
  EXPECT_EQ(GameGlobalData::HitCount, hits);
  EXPECT_FALSE(neighbour->IsExploding());
  // Reused, it is a whole blaster again.
  blaster->Spawn(Record(kBlasterId, 10, {0, 2, 0}));
  EXPECT_FALSE(blaster->IsExploding());
  EXPECT_TRUE(blaster->GetCanCopy());
}

}  // namespace
}  // namespace drovelGame::testing
