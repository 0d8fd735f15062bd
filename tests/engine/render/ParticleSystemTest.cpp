/*
 * Checks emission, playback state, the particle list and the simulation space of a particle system
 * by stepping a world and reading the live particles. The fixture gives its tests a fresh world
 * with one system in it. Counts can be exact because time advances in frames of 1/60 s and the
 * rates, bursts and lifetimes are set to fit known steps.
 */
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/FixtureAssets.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::GameObject* holder = world.CreateObject("Fx");
  ParticleSystem* system = holder->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndItsBurstsWhilePlaying) {
  ASSERT_TRUE(system->isPlaying()) << "plays on awake by default";
  // Five seconds outlast the whole test, so no particle dies and the counts can only grow.
  system->SetStartLifetime({5, 5});
  world.StepSeconds(1);
  EXPECT_EQ(system->particleCount(), 10);

  system->SetRateOverTime(0);
  system->SetBursts({{0.5f, 3}, {0, 5}});
  // Rewinding to 0 makes the burst at 0 fire in the next frame, 10 + 5 = 15; the one at 0.5
  // follows half a second later, 15 + 3 = 18. The bursts need not be listed in order of time.
  system->SetTime(0);
  world.StepFrames(1);
  EXPECT_EQ(system->particleCount(), 15);
  world.StepSeconds(0.5);
  EXPECT_EQ(system->particleCount(), 18);
}

TEST_F(ParticleSystemTest, AStoppedSystemPlaysOnUntilItsLastParticleDies) {
  system->SetRateOverTime(0);
  system->SetBursts({{0, 4}});
  system->SetStartLifetime({0.5f, 0.5f});
  world.StepFrames(1);
  // A plain stop ends emission but lets the four live particles finish their half second, so the
  // system counts as playing until they are gone.
  system->Stop();
  EXPECT_FALSE(system->isEmitting());
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->particleCount(), 4);
  world.StepSeconds(0.5);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_TRUE(system->isStopped());

  system->Play();
  world.StepFrames(1);
  EXPECT_EQ(system->particleCount(), 4) << "playing again starts a new cycle with its bursts";
  system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(system->isStopped());
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PauseFreezesParticlesAndPlayResumes) {
  system->SetRateOverTime(0);
  system->SetBursts({{0, 1}});
  system->SetStartLifetime({1, 1});
  system->SetStartSpeed({2, 2});
  // With no arc to spread over, the direction is fixed, so the height alone tells whether the
  // particle moved.
  system->SetShapeArc(0);
  world.StepFrames(1);
  const float y = system->particles()[0].position.y;
  system->Pause();
  EXPECT_TRUE(system->isPaused());
  world.StepSeconds(2);
  EXPECT_FLOAT_EQ(system->particles()[0].position.y, y);
  system->Play();
  world.StepFrames(1);
  EXPECT_NEAR(system->particles()[0].position.y, y + 2.f / 60, 1e-5f) << "straight up at 2 units a second";
  EXPECT_EQ(system->particleCount(), 1) << "resuming does not replay the bursts";
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeReadRecolouredAndWrittenBack) {
  system->SetRateOverTime(0);
  system->SetBursts({{0, 6}});
  system->SetStartLifetime({1, 1});
  system->SetColorOverLifetime(engine::Gradient({{0, Color::White()}, {1, Color::Clear()}}));
  world.StepFrames(2);  // born at the end of the first frame, one frame old
  std::vector<engine::Particle> particles = system->particles();
  ASSERT_EQ(particles.size(), 6u);
  EXPECT_NEAR(system->CurrentColor(particles[0]).a, 1 - 1.f / 60, 1e-4f) << "faded by its age";

  const Color green = Color::FromBytes(36, 255, 30);
  for (auto& particle : particles) particle.startColor = green;
  particles[1].remainingLifetime = 0;  // a dead particle written back is dropped
  system->SetStartColor(green);
  system->SetColorOverLifetime(engine::Gradient::Constant(green));
  system->SetParticles(particles);
  ASSERT_EQ(system->particleCount(), 5);
  // Both colours are the same green, so each channel is squared: red is 36 / 255 = 0.141, shown as
  // about 0.020, while green stays 1.
  const Color shown = system->CurrentColor(system->particles()[0]);
  EXPECT_NEAR(shown.g, 1, 1e-6f);
  EXPECT_NEAR(shown.r, green.r * green.r, 1e-6f) << "start colour tinted by the colour over lifetime";

  // The list still has five live entries, and the limit cuts them to two.
  system->SetMaxParticles(2);
  system->SetParticles(particles);
  EXPECT_EQ(system->particleCount(), 2);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  auto* twin = world.CreateObject("Twin")->AddComponent<ParticleSystem>();
  for (ParticleSystem* s : {system, twin}) {
    // The seed is set before any step, so both systems draw the same numbers from their first
    // particle on, and the comparison below can be exact.
    s->SetRandomSeed(42);
    s->SetStartSpeed({1, 3});
    s->SetStartLifetime({1, 2});
    s->SetShapeRadius(0.5f);
  }
  world.StepSeconds(0.5);
  ASSERT_EQ(system->particleCount(), twin->particleCount());
  ASSERT_GT(system->particleCount(), 0);
  for (int i = 0; i < system->particleCount(); ++i) {
    EXPECT_EQ(system->particles()[i].position, twin->particles()[i].position);
    EXPECT_EQ(system->particles()[i].remainingLifetime, twin->particles()[i].remainingLifetime);
  }
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAMovingEmitterAndLocalOnesFollowIt) {
  auto* local = world.CreateObject("Local", &holder->transform())->AddComponent<ParticleSystem>();
  system->SetSimulationSpace(ParticleSystem::Space::World);
  for (ParticleSystem* s : {system, local}) {
    s->SetRateOverTime(0);
    s->SetBursts({{0, 1}});
    s->SetStartSpeed({0, 0});
  }
  // The emitter is moved before the first step, so the world particle is born at (3, 4, 0). Zero
  // speed leaves the emitter's second move as the sole thing that could shift it.
  holder->transform().SetPosition({3, 4, 0});
  world.StepFrames(1);
  holder->transform().SetPosition({-3, 0, 0});
  world.StepFrames(1);
  EXPECT_EQ(system->particles()[0].position, (engine::Vec3{3, 4, 0}));
  EXPECT_EQ(local->particles()[0].position, (engine::Vec3{0, 0, 0})) << "local: relative to the emitter";
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsAndDeactivationClears) {
  auto* child = world.CreateObject("Child", &holder->transform())->AddComponent<ParticleSystem>();
  system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(child->isStopped());
  // Passing false keeps the call to this system; the plain call below also reaches the child.
  system->Play(false);
  EXPECT_TRUE(child->isStopped());
  system->Play();
  EXPECT_TRUE(child->isPlaying());
  world.StepSeconds(0.5);
  holder->SetActive(false);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_TRUE(system->isStopped());
  holder->SetActive(true);
  EXPECT_TRUE(system->isPlaying()) << "plays again on activation";
}

TEST(ParticleTemplate, FieldsComeFromTheTemplate) {
  // Declared before the world, so that it is destroyed after it and the caches outlast the objects
  // made from them.
  enginetest::FixtureAssets assets;
  engine::World world;
  auto* glow = world.Instantiate("GameObject/Render/Panelled")->transform().Find("Panel/Glow");
  ASSERT_NE(glow, nullptr);
  auto* system = glow->gameObject().GetComponent<ParticleSystem>();
  EXPECT_EQ(system->simulationSpace(), ParticleSystem::Space::World);
  EXPECT_FLOAT_EQ(system->startLifetime().max, 1);
  world.StepFrames(1);
  ASSERT_EQ(system->particleCount(), 4);
  EXPECT_NEAR(system->particles()[0].startColor.a, 128 / 255.f, 1e-6f);
}

}  // namespace
