/*
 * Runs the battle effects against the real templates: hit sparks, explosions with their chips and
 * lights, smoke, the upgrade sparkle and the shock wave. A handler's Spawn takes a free object of
 * its order from a pool or makes one up to a limit, and the object returns to the pool when its
 * life ends. The tests therefore spawn, step world time past the lifetime and count with Effects,
 * which includes free objects, and Shown, which does not. The shock wave tests also place a
 * collider in its way to see contacts and the log.
 */
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/effects/BombEffect.h"
#include "game/battle/effects/ChipEffect.h"
#include "game/battle/effects/HitEffect.h"
#include "game/battle/effects/ImpactWaveEffect.h"
#include "game/battle/effects/SomkeEffect.h"
#include "game/battle/effects/UpGradeEffect.h"
#include "game/widgets/ParticleSystemWidget.h"
#include "tests/game/battle/effects/EffectsFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <memory>

namespace drovelGame::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

class EffectsTest : public EffectsFixture {};

TEST_F(EffectsTest, HandlersAreFoundByTheirKeyAndAKeyKeepsItsFirstHandler) {
  EffectManager& effects = EffectManager::Instance();
  auto bomb = std::make_unique<BombEffect>();
  // The address is noted before the move, since the local pointer is empty afterwards.
  IEffectAction* first = bomb.get();
  effects.AddEffAction(1, std::move(bomb));
  // The second handler for key 1 is not taken, so a lookup still returns the first.
  effects.AddEffAction(1, std::make_unique<HitMainEffect>());
  EXPECT_EQ(effects.GetEffAction(1), first);
  EXPECT_EQ(effects.GetEffAction(8), nullptr);
}

// One kind of hit spark. The handler is built by a function, so each test run gets a fresh one,
// and its order is the name under which its objects are found.
struct HitCase {
  const char* handler;
  std::function<std::unique_ptr<HitEffect>()> make;
  const char* order;
  int limit;
};

class HitEffectTest : public EffectsFixture, public ::testing::WithParamInterface<HitCase> {};

// Each spark plays where it is asked, goes back to its pool when its life ends and is taken again;
// at most `limit` are ever made, so a hit beyond them shows nothing.
TEST_P(HitEffectTest, PlaysPooledUpToItsLimit) {
  const HitCase& hit = GetParam();
  std::unique_ptr<HitEffect> handler = hit.make();

  handler->Spawn({1, 2, 0});
  ASSERT_EQ(Effects(hit.order).size(), 1u);
  EffectBehaviour* first = Effects(hit.order)[0];
  EXPECT_EQ(first->transform().parent(), &spriteLayer());
  EXPECT_EQ(first->transform().localPosition(), (engine::Vec3{1, 2, 0}));

  // A little more than the effect's own lifetime, so the spark has gone back to the pool by the
  // check.
  world.StepSeconds(first->deathtimer + 0.05);
  EXPECT_FALSE(first->gameObject().activeSelf());
  handler->Spawn({-1, 0, 0}, {2, 2, 1});
  EXPECT_EQ(Effects(hit.order).size(), 1u) << "the free spark is reused";
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(first->transform().localScale(), (engine::Vec3{2, 2, 1}));

  // One spark is still shown here. For a limit of 15 the loop makes 18 calls: 14 create new sparks
  // and the last 4 find the pool exhausted and show nothing.
  for (int i = 0; i < hit.limit + 3; ++i) handler->Spawn({0, 0, 0});
  EXPECT_EQ(static_cast<int>(Effects(hit.order).size()), hit.limit);
  EXPECT_EQ(Shown(hit.order), hit.limit);
}

// The last argument names each test after its handler, so those names must be unique and contain
// only characters that gtest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Sparks, HitEffectTest,
    ::testing::Values(
        HitCase{"Main", [] { return std::make_unique<HitMainEffect>(); }, "eff_player_main1_hit", 15},
        HitCase{"Fire", [] { return std::make_unique<HitWeaponFireEffect>(); }, "eff_player_weapon2_hit", 10},
        HitCase{"Laser", [] { return std::make_unique<HitWeaponLaserEffect>(); }, "eff_player_weapon3_hit", 10},
        HitCase{"Rocket", [] { return std::make_unique<HitWeaponRocketEffect>(); }, "eff_player_weapon4_hit", 10},
        HitCase{"Thunder", [] { return std::make_unique<HitWeaponThunderEffect>(); }, "eff_player_weapon5_hit", 20},
        HitCase{"Boomerang", [] { return std::make_unique<HitWeaponBoomerangEffect>(); }, "eff_player_weapon1_hit",
                10}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.handler); });

TEST_F(EffectsTest, EffectsSortAboveTheirLayer) {
  HitWeaponFireEffect handler;
  handler.Spawn({0, 0, 0});
  EffectBehaviour* spark = Effects("eff_player_weapon2_hit")[0];
  // The template's orders are 2 (particles) and 3 (sprite).
  EXPECT_EQ(spark->gameObject().GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 42);
  EXPECT_EQ(spark->gameObject().GetComponentInChildren<engine::SpriteRenderer>()->sortingOrder(), 43);
}

// The angle varies from spark to spark, so the test checks the rule and not a value: a whole
// number from 0 up to but not including 360.
TEST_F(EffectsTest, MainHitTurnsItsSparkToAWholeAngle) {
  HitMainEffect handler;
  for (int i = 0; i < 5; ++i) handler.Spawn({0, 0, 0});
  for (EffectBehaviour* spark : Effects("eff_player_main1_hit")) {
    const float angle = spark->GetSpriteRenderer(0)->localRotation();
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
    EXPECT_EQ(angle, std::floor(angle));
  }
}

TEST_F(EffectsTest, AnEleventhExplosionShowsNothingUntilOneExpires) {
  BombEffect bomb;
  for (int i = 0; i < 10; ++i) bomb.Spawn({0, 0, 0}, {1, 1, 1});
  bomb.Spawn({3, 3, 0}, {1, 1, 1});
  EXPECT_EQ(Effects("eff_venom_bomb").size(), 10u);
  EXPECT_EQ(Shown("eff_venom_bomb"), 10);
  // Also rules out that a running explosion was moved to the new place to serve the eleventh call.
  for (EffectBehaviour* explosion : Effects("eff_venom_bomb")) {
    EXPECT_NE(explosion->transform().localPosition(), (engine::Vec3{3, 3, 0}));
  }

  // One second outlasts all ten, and the next spawn then reuses one of them, so the total stays at
  // 10.
  world.StepSeconds(1);
  EXPECT_EQ(Shown("eff_venom_bomb"), 0);
  bomb.Spawn({3, 3, 0}, {2, 2, 1});
  EXPECT_EQ(Effects("eff_venom_bomb").size(), 10u);
  EXPECT_EQ(Shown("eff_venom_bomb"), 1);
}

TEST_F(EffectsTest, AnExplosionPlaysOneOfItsFourAnimationsWithChipsInTheMatchingColour) {
  BombEffect bomb;
  bomb.Spawn({1, -2, 0}, {2, 2, 1});
  EffectBehaviour* explosion = Effects("eff_venom_bomb")[0];
  const std::string state(explosion->gameObject().GetComponent<engine::Animator>()->GetCurrentStateName());
  ASSERT_THAT(BombEffect::_animNames, Contains(state));
  // The animation names end in a digit counted from 1, while the colours are counted from 0. A
  // state ending in 3 gives index 2 and so the third colour.
  const int index = state.back() - '1';

  EffectBehaviour* chip = Effects("eff_venom_bomb_chip")[0];
  EXPECT_EQ(chip->transform().localPosition(), (engine::Vec3{1, -2, 0}));
  // Chips get a quarter of the explosion's scale, (2, 2, 1) / 4, while the light below keeps it in
  // full.
  EXPECT_EQ(chip->transform().localScale(), (engine::Vec3{0.5f, 0.5f, 0.25f}));
  EXPECT_EQ(chip->gameObject().GetComponent<engine::ParticleSystem>()->startColor(),
            ChipEffect::_colors[static_cast<size_t>(index)]);
  EffectBehaviour* light = Effects("eff_venom_bomb_light")[0];
  EXPECT_EQ(light->transform().localScale(), (engine::Vec3{2, 2, 1}));
}

// The third and fourth calls find both chips in use. They must not make a light either, or lights
// would pile up without chips.
TEST_F(EffectsTest, ChipsAreCappedAtTwoAndLightsAreMadeOnlyWhileChipsAre) {
  ChipEffect chips;
  for (int i = 0; i < 4; ++i) chips.Spawn({0, 0, 0}, {1, 1, 1}, i);
  EXPECT_EQ(Effects("eff_venom_bomb_chip").size(), 2u);
  // The lights live shorter than the chips; once free they are taken again without a new one.
  EXPECT_EQ(Effects("eff_venom_bomb_light").size(), 2u);
  // Long enough for both lights to expire, so the single light shown afterwards is one of the two
  // made before.
  world.StepSeconds(0.4);
  chips.Spawn({0, 0, 0}, {1, 1, 1}, 0);
  EXPECT_EQ(Effects("eff_venom_bomb_light").size(), 2u);
  EXPECT_EQ(Shown("eff_venom_bomb_light"), 1);
}

TEST_F(EffectsTest, SmokeAndUpgradeSparklePlayWhereAsked) {
  SomkeEffect smoke;
  UpGradeEffect upgrade;
  smoke.Spawn({0, -7, 0});
  upgrade.Spawn({0, -6, 0}, {1.5f, 1.5f, 1});
  EXPECT_EQ(Effects("eff_player_die_smoke")[0]->transform().localPosition(), (engine::Vec3{0, -7, 0}));
  EffectBehaviour* sparkle = Effects("eff_player_upgarde")[0];
  EXPECT_EQ(sparkle->transform().localPosition(), (engine::Vec3{0, -6, 0}));
  EXPECT_EQ(sparkle->transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1}));
}

TEST_F(EffectsTest, ManagerControlsOnlyTheShownObjectsOfAnOrder) {
  HitWeaponRocketEffect handler;
  handler.Spawn({0, 0, 0});
  handler.Spawn({0, 0, 0});
  EffectBehaviour* kept = Effects("eff_player_weapon4_hit")[0];
  // Frees the first spark by hand, leaving one free and one shown before the manager is asked to
  // clean the order.
  kept->Clean();
  EffectManager& effects = EffectManager::Instance();
  effects.Clean("eff_player_weapon4_hit");
  EXPECT_EQ(Shown("eff_player_weapon4_hit"), 0);
  // Both sparks are free now, and the pool hands out the one that was freed first.
  EXPECT_EQ(effects.GetEffect("eff_player_weapon4_hit"), kept);

  effects.Destroy({"eff_player_weapon4_hit"});
  // Destroyed objects are gone from the scene after the next frame. The pool must forget them as
  // well, or GetEffect would return a dead object.
  world.StepFrames(1);
  EXPECT_TRUE(Effects("eff_player_weapon4_hit").empty());
  EXPECT_EQ(effects.GetEffect("eff_player_weapon4_hit"), nullptr);
}

// Records the trigger contacts of a still object standing in for a virus.
class ContactProbe : public engine::Component {
 public:
  // Tags of the objects touched, in order of contact.
  std::vector<std::string> entered;
  void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.gameObject().tag()); }
};

TEST_F(EffectsTest, ShockWaveGrowsUpwardOverTheFieldAndVanishes) {
  ImpactWaveEffect wave;
  engine::GameObject* virus = world.CreateObject("Virus");
  // The wave stands at y -5.5, half a unit above the point it is asked for, which puts this virus
  // 10 units above its base.
  virus->transform().SetPosition({2, 4.5f, 0});
  virus->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
  auto* probe = virus->AddComponent<ContactProbe>();

  wave.Spawn({0, -6, 0});
  EffectBehaviour* shown = wave.shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->effectOrder, "ImpactWave");
  EXPECT_EQ(shown->transform().localPosition(), (engine::Vec3{0, -5.5f, 0}));
  engine::Transform* collider = shown->transform().Find("ColliderImpactWave");
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->gameObject().tag(), "ImpactWave");
  // The box starts with no height, so nothing is touched at the moment of the spawn.
  EXPECT_EQ(collider->localScale(), (engine::Vec3{1, 0, 1}));

  // The box reaches 20 units up at full height, so the virus 10 above is met at half height.
  world.StepSeconds(0.5);
  EXPECT_TRUE(probe->entered.empty());
  const float halfway = collider->localScale().y;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 0.5f);
  // Now 1.2 s after the spawn, the box has passed half height and reached the virus.
  world.StepSeconds(0.7);
  EXPECT_THAT(probe->entered, Contains("ImpactWave"));

  // At 2.8 s the box has collapsed to zero on all axes while the effect is still to be hidden;
  // that is checked at 3.1 s.
  world.StepSeconds(1.6);
  EXPECT_EQ(collider->localScale(), (engine::Vec3{0, 0, 0}));
  world.StepSeconds(0.3);
  EXPECT_FALSE(shown->gameObject().activeSelf());
  wave.Spawn({0, -6, 0});
  EXPECT_EQ(wave.shown(), shown) << "the free wave is taken again";
  // The previous run left the scale at zero, so a reused wave has to restore its width as well as
  // start flat again.
  EXPECT_EQ(collider->localScale(), (engine::Vec3{1, 0, 1}));
}

// The message has to come from Spawn itself, as no time is stepped between the call and the check.
TEST_F(EffectsTest, ShockWaveSaysWhetherSomethingStandsInItsBox) {
  ImpactWaveEffect wave;
  wave.Spawn({0, -6, 0});
  EXPECT_THAT(log.Lines(), Not(Contains(::testing::HasSubstr("Wave is collision"))));
  // Lets the first wave run out, so the second spawn can take the same object again.
  world.StepSeconds(3.1);

  engine::GameObject* virus = world.CreateObject("Virus");
  // The full box spans y -5.5 to 14.5, so a virus at y 0 stands well inside it, even though the
  // wave has not grown yet.
  virus->transform().SetPosition({1, 0, 0});
  virus->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
  wave.Spawn({0, -6, 0});
  EXPECT_THAT(log.Lines(), Contains(::testing::HasSubstr("Wave is collision")));
}

}  // namespace
}  // namespace drovelGame::testing
