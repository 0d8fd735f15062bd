/*
 * Steps a world holding healers and damaged viruses and checks which viruses get linked, when
 * healing reaches them and what ends a link. Links come from scans made while the world runs, so
 * the tests step at least one frame between placing viruses and reading links. The results are
 * read back as link targets, shown lines, heal particles and hit counts.
 */
#include "tests/game/battle/venom/KindsFixture.h"

#include <functional>

namespace drovelGame::testing {
namespace {

using VenomHealerTest = KindsFixture;

// Keeps the order of the links, so the comparisons below check the order of linking as well as the
// set.
std::vector<const VenomCommon*> Targets(const VenomHealer& healer) {
  std::vector<const VenomCommon*> targets;
  for (const auto& link : healer.Links()) targets.push_back(link->Target.Get());
  return targets;
}

TEST_F(VenomHealerTest, OfFourDamagedVirusesTheFirstThreeAreLinkedAndTheFourthWhenALinkEnds) {
  auto* healer = Put<VenomHealer>(kHealerId, 50, {0, 0, 0});
  // All four lie at distance 1 from the healer, so distance cannot decide; the expected three are
  // the first ones created.
  VenomCommon* a = Damaged(100, 50, {1, 0, 0});
  VenomCommon* b = Damaged(100, 50, {0, 1, 0});
  VenomCommon* c = Damaged(100, 50, {-1, 0, 0});
  VenomCommon* d = Damaged(100, 50, {0, -1, 0});
  world.StepFrames(1);
  EXPECT_EQ(Targets(*healer), (std::vector<const VenomCommon*>{a, b, c}));
  EXPECT_EQ(ShownLines(*healer), 3);
  EXPECT_TRUE(HealParticlesEmit(*a));
  EXPECT_FALSE(HealParticlesEmit(*d));

  b->SetHP(100);  // full: that link ends, and the next scan links the fourth
  world.StepFrames(2);
  // The surviving links keep their places and the new one comes last.
  EXPECT_EQ(Targets(*healer), (std::vector<const VenomCommon*>{a, c, d}));
  EXPECT_EQ(ShownLines(*healer), 3);
  EXPECT_FALSE(HealParticlesEmit(*b));
}

TEST_F(VenomHealerTest, NeverLinksAHealerAnUndamagedOrAFrozenVirus) {
  auto* healer = Put<VenomHealer>(kHealerId, 50, {0, 0, 0});
  // With 10 of 50 hits left this healer does need healing, so only its kind can keep it from being
  // linked.
  Put<VenomHealer>(kHealerId, 50, {1, 0, 0})->SetHP(10);
  Put(kPlainId, 40, {-1, 0, 0});
  Damaged(40, 20, {0, 1, 0})->Slowing(0);  // stopped by a thunder net
  world.StepFrames(3);
  EXPECT_TRUE(healer->Links().empty());
  // Shows that the first healer was able to link all along: the empty result above came from the
  // candidates, not from a healer that was not scanning.
  VenomCommon* damaged = Damaged(40, 20, {0, -1, 0});
  world.StepFrames(1);
  EXPECT_EQ(Targets(*healer), (std::vector<const VenomCommon*>{damaged}));
}

// Each step adds ceil(2 % of the full count), the first one half a second after the link.
TEST_F(VenomHealerTest, HealStepsFollowTheFullHitCount) {
  struct Case {
    float full, left, perStep;
  };
  // 2 % of 30 is 0.6, rounded up to 1, so 10 goes to 11 and then 12; 2 % of 1000 is 20, so 500
  // goes to 520 and then 540.
  for (const Case& c : {Case{30, 10, 1}, Case{1000, 500, 20}}) {
    SCOPED_TRACE(c.full);
    auto* healer = Put<VenomHealer>(kHealerId, 50, {0, 0, 0});
    VenomCommon* target = Damaged(c.full, c.left, {1, 1, 0});
    // The three waits end at 0.45, 0.6 and 1.1 s: just before the first step, just after it and
    // just after the second.
    world.StepSeconds(0.45);
    EXPECT_EQ(target->HitCountLeft(), c.left);
    world.StepSeconds(0.15);
    EXPECT_EQ(target->HitCountLeft(), c.left + c.perStep);
    world.StepSeconds(0.5);
    EXPECT_EQ(target->HitCountLeft(), c.left + 2 * c.perStep);
    // Both cases share one world, so the old pair has to leave play before the next pair is placed
    // on the same spots.
    healer->Clean();
    target->Clean();
  }
}

TEST_F(VenomHealerTest, TwoHealersOnOneVirusBothHealIt) {
  auto* first = Put<VenomHealer>(kHealerId, 50, {-1, 0, 0});
  auto* second = Put<VenomHealer>(kHealerId, 50, {1, 0, 0});
  VenomCommon* target = Damaged(1000, 100, {0, 1, 0});
  // Long enough for one step from each healer: 2 * 20 on top of 100 gives 140.
  world.StepSeconds(0.6);
  EXPECT_EQ(first->Links().size(), 1u);
  EXPECT_EQ(second->Links().size(), 1u);
  EXPECT_EQ(target->HitCountLeft(), 140);
}

TEST_F(VenomHealerTest, APausedHealerKeepsItsLinksButHealsNothingNotEvenThroughANewLink) {
  auto* healer = Put<VenomHealer>(kHealerId, 50, {0, 0, 0});
  VenomCommon* linked = Damaged(1000, 100, {1, 0, 0});
  // Lets the first link form before the pause, so that one old and one new link are covered.
  world.StepFrames(1);
  healer->Pause();
  VenomCommon* later = Damaged(1000, 100, {-1, 0, 0});
  world.StepSeconds(1.5);
  EXPECT_EQ(Targets(*healer), (std::vector<const VenomCommon*>{linked, later}));
  EXPECT_EQ(ShownLines(*healer), 2);
  EXPECT_EQ(linked->HitCountLeft(), 100);
  EXPECT_EQ(later->HitCountLeft(), 100);
  healer->Continue();
  // A tenth of a second is shorter than a healing interval, yet both targets gain 20: the step is
  // due as soon as the healer continues. It is a single step, so those missed during the 1.5 s
  // pause are not made up.
  world.StepSeconds(0.1);
  EXPECT_EQ(linked->HitCountLeft(), 120);
  EXPECT_EQ(later->HitCountLeft(), 120);
}

// However either end goes, its link ends at once: no line left, no particles on the target, and
// the target gains nothing more.
TEST_F(VenomHealerTest, ALinkEndsWhenEitherEndLeavesPlay) {
  struct Case {
    const char* name;
    std::function<void(VenomHealer&, VenomCommon&)> end;
    bool targetStays;  // the target is still on the field afterwards
  };
  const Case cases[] = {
      {"target killed", [](VenomHealer&, VenomCommon& t) { t.Hitting(1000); }, false},
      {"target cleaned", [](VenomHealer&, VenomCommon& t) { t.Clean(); }, false},
      {"target destroyed", [this](VenomHealer&, VenomCommon& t) { world.DestroyImmediate(&t.gameObject()); }, false},
      {"target frozen", [](VenomHealer&, VenomCommon& t) { t.Slowing(0); }, true},
      {"target left the circle",
       [](VenomHealer&, VenomCommon& t) {
         t.transform().SetLocalPosition({0, 6, 0});
       },
       true},
      {"healer killed", [](VenomHealer& h, VenomCommon&) { h.Hitting(1000); }, true},
      {"healer cleaned", [](VenomHealer& h, VenomCommon&) { h.Clean(); }, true},
      {"healer frozen", [](VenomHealer& h, VenomCommon&) { h.Slowing(0); }, true},
      {"healer destroyed", [this](VenomHealer& h, VenomCommon&) { world.DestroyImmediate(&h.gameObject()); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* healer = Put<VenomHealer>(kHealerId, 50, {0, 0, 0});
    VenomCommon* target = Damaged(1000, 100, {1, 0, 0});
    // Some cases destroy an end outright, which would leave the raw pointers dangling; these
    // references turn null instead and are tested before the objects are used again.
    engine::Ref<VenomHealer> healerRef(healer);
    engine::Ref<VenomCommon> targetRef(target);
    world.StepFrames(1);
    // Without a link to begin with, the checks after the ending would pass for nothing.
    ASSERT_EQ(healer->Links().size(), 1u);
    c.end(*healer, *target);
    world.StepFrames(1);
    if (VenomHealer* h = healerRef.Get()) {
      EXPECT_TRUE(h->Links().empty());
      EXPECT_EQ(ShownLines(*h), 0);
    }
    if (c.targetStays) {
      ASSERT_TRUE(targetRef);
      EXPECT_FALSE(HealParticlesEmit(*target));
      // Two healing steps would fit into this second and bring the count to 140, so 100 proves
      // that the link is dead and not just hidden.
      world.StepSeconds(1);
      EXPECT_EQ(target->HitCountLeft(), 100);
    }
    // Removes whatever the case left behind, pooled or still in play, so that the next case starts
    // with only its own pair.
    for (engine::Ref<VenomCommon> left : {engine::Ref<VenomCommon>(healerRef), targetRef}) {
      if (left) world.DestroyImmediate(&left->gameObject());
    }
  }
}

}  // namespace
}  // namespace drovelGame::testing
