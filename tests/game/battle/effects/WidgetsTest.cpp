/*
 * Checks small visual widgets by building engine objects, stepping the world's clock and reading
 * the components the widgets drive: renderers, particles, animators, transforms, image rectangles
 * and materials. WidgetsTest supplies the world and the captured log; the derived fixtures wire up
 * one widget each, and the other tests build their objects in place. Time moves only when a test
 * steps the world, so a check made before a step sees what the call did by itself.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/AnimatorWidget.h"
#include "game/widgets/LineSprite.h"
#include "game/widgets/MultiplySprite.h"
#include "game/widgets/ParticleSystemMask.h"
#include "game/widgets/ParticleSystemWidget.h"
#include "game/widgets/RawImageWidget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace drovelGame::testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::Field;

class WidgetsTest : public ::testing::Test {
 protected:
  // Declared before the world, so it already captures while the world is built and is destroyed
  // after it.
  engine::log::Capture log;
  engine::World world;
};

// Two particle systems, one on a child that starts inactive, with particles alive in the first.
class ParticleGroupTest : public WidgetsTest {
 protected:
  // The second system's object is inactive, which shows that the widget also reaches systems that
  // are switched off. Its renderer starts at order 3, so a layer order of 40 must come out as 43
  // there and as 40 on the root.
  ParticleGroupTest() {
    engine::GameObject* root = world.CreateObject("Body");
    first = root->AddComponent<engine::ParticleSystem>();
    firstRenderer = root->AddComponent<engine::ParticleSystemRenderer>();
    engine::GameObject* child = world.CreateObject("Heal", &root->transform());
    child->SetActive(false);
    second = child->AddComponent<engine::ParticleSystem>();
    secondRenderer = child->AddComponent<engine::ParticleSystemRenderer>();
    secondRenderer->SetSortingOrder(3);
    widget = root->AddComponent<ParticleSystemWidget>();
    // These particles are born with the old start colour, so a new start colour on the system
    // alone would not change them.
    first->Emit(4);
  }
  engine::ParticleSystem* first = nullptr;
  engine::ParticleSystem* second = nullptr;
  engine::ParticleSystemRenderer* firstRenderer = nullptr;
  engine::ParticleSystemRenderer* secondRenderer = nullptr;
  ParticleSystemWidget* widget = nullptr;
};

TEST_F(ParticleGroupTest, SetColorRecoloursEverySystemAndTheLiveParticles) {
  const engine::Color red{1, 0, 0, 1};
  widget->SetColor(red);
  for (engine::ParticleSystem* system : {first, second}) {
    EXPECT_EQ(system->startColor(), red);
    // Sampled inside the gradient, not at an end, because a live particle's final colour also
    // depends on the colour over its lifetime.
    EXPECT_EQ(system->colorOverLifetime().Evaluate(0.7f), red);
  }
  EXPECT_THAT(first->particles(), Each(Field(&engine::Particle::startColor, red)));
}

TEST_F(ParticleGroupTest, SetColorWithTheColourAlreadySetDoesNothing) {
  // The cache starts transparent black.
  widget->SetColor(engine::Color::Clear());
  // Clear equals the widget's cached colour, so the call returns early and the system keeps its
  // white.
  EXPECT_EQ(first->startColor(), engine::Color::White());

  const engine::Color green{0, 1, 0, 1};
  widget->SetColor(green);
  // Changes the system without the widget's knowledge. Its cache still says green, so the second
  // SetColor(green) is skipped; had it run, the start colour and the two new particles would be
  // green. Code that recolours a system directly cannot restore the colour by repeating the
  // widget's last one.
  first->SetStartColor(engine::Color::White());
  first->Emit(2);
  widget->SetColor(green);
  EXPECT_EQ(first->startColor(), engine::Color::White());
  EXPECT_THAT(first->particles(), Contains(Field(&engine::Particle::startColor, engine::Color::White())));
}

TEST_F(ParticleGroupTest, OrderPlayAndStopReachEverySystem) {
  widget->SetOrderInLayer(40);
  EXPECT_EQ(firstRenderer->sortingOrder(), 40);
  EXPECT_EQ(secondRenderer->sortingOrder(), 43);
  // The child must be active before the checks below, which ask whether its system really plays.
  second->gameObject().SetActive(true);
  widget->Stop();
  // Stopping ends the emission; the live particles fade out on their own.
  EXPECT_FALSE(first->isEmitting());
  EXPECT_FALSE(second->isEmitting());
  widget->Play();
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
}

// An animator with two states of half a second on one layer.
class AnimatorWidgetTest : public WidgetsTest {
 protected:
  // Both clips last 0.5 s, which sets the times in the tests: 0.4 s is still inside a state and
  // 0.6 s is past its end.
  AnimatorWidgetTest() {
    auto controller = std::make_shared<engine::AnimatorController>();
    const int layer = controller->AddLayer("Base Layer");
    for (const char* name : {"open", "close"}) {
      auto clip = std::make_shared<engine::AnimationClip>(name);
      clip->SetLength(0.5f);
      controller->AddState(layer, name, clip);
    }
    object = world.CreateObject("Panel");
    animator = object->AddComponent<engine::Animator>();
    animator->SetController(controller);
    widget = object->AddComponent<AnimatorWidget>();
  }
  engine::GameObject* object = nullptr;
  engine::Animator* animator = nullptr;
  AnimatorWidget* widget = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AnimatorWidgetTest, ReportsTheEndOfTheStateOnceAndPauses) {
  widget->Play("open", [this] { calls.push_back("open done"); });
  world.StepSeconds(0.4);
  EXPECT_TRUE(calls.empty());
  world.StepSeconds(0.2);
  EXPECT_EQ(calls, std::vector<std::string>{"open done"});
  EXPECT_TRUE(widget->isPaused());
  // Another second, twice the clip's length, would reveal a callback that fires again.
  world.StepSeconds(1);
  EXPECT_EQ(calls.size(), 1u);
}

// Two seconds cover both half-second states, so "close done" had time to arrive. The state change
// made inside a callback lasts, but the callback passed with it does not, so a chain of states
// cannot be built this way.
TEST_F(AnimatorWidgetTest, ACallbackThatPlaysAnotherStateLosesItsNewCallback) {
  widget->Play("open", [this] {
    calls.push_back("open done");
    widget->Play("close", [this] { calls.push_back("close done"); });
  });
  world.StepSeconds(2);
  EXPECT_EQ(calls, std::vector<std::string>{"open done"});
  EXPECT_EQ(animator->GetCurrentStateName(), "close");
}

TEST_F(AnimatorWidgetTest, DestroysItsObjectRightAfterTheCallbackWhenAsked) {
  widget->IsDestory = true;
  // The raw pointer dangles once the widget destroys its object, so the check goes through a Ref,
  // which can tell that its target is gone. The callback captures the test, not the object, and
  // still runs first.
  engine::Ref<engine::GameObject> ref(object);
  widget->Play("open", [this] { calls.push_back("open done"); });
  world.StepSeconds(0.6);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_FALSE(ref.IsAlive());
}

TEST_F(AnimatorWidgetTest, AnInactiveObjectPlaysNothing) {
  object->SetActive(false);
  widget->Play("open");
  EXPECT_EQ(animator->GetCurrentStateName(), "");
}

TEST_F(AnimatorWidgetTest, PauseFreezesTheAnimatorAndAnUnknownLayerFallsBackToTheFirst) {
  widget->Play("open");
  widget->Pause();
  EXPECT_FALSE(animator->enabled());
  widget->Recover();
  EXPECT_TRUE(animator->enabled());

  // The controller has only layer 0, so 3 is out of range: the widget logs the number and uses
  // layer 0.
  widget->AddStateInfo(3);
  EXPECT_EQ(widget->layerIndex(), 0);
  EXPECT_THAT(log.Lines(), Contains("动画层数错误：3"));
}

// A 100-pixel sprite under a parent scaled by 2.
class LineSpriteTest : public WidgetsTest {
 protected:
  // A sprite of 100 pixels is one unit long, so the line's world scale in x equals its length in
  // units.
  LineSpriteTest() {
    engine::GameObject* parent = world.CreateObject("Tentacles");
    parent->transform().SetLocalScale({2, 2, 1});
    engine::GameObject* object = world.CreateObject("Line", &parent->transform());
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->width = 100;
    sprite->height = 10;
    object->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    line = object->AddComponent<LineSprite>();
  }
  LineSprite* line = nullptr;
};

// From (1, 1) to (4, 5) the sides are 3 and 4 and the length is 5. The node sits at the midpoint
// (2.5, 3), and its local scale is divided by the parent's 2: 5 / 2 = 2.5 along the line and 1 / 2
// = 0.5 across it. The angle is atan2(4, 3), about 53.13 degrees.
TEST_F(LineSpriteTest, SpansTheSegmentWhateverTheParentScale) {
  line->SetPosition(0, {1, 1, 0});
  line->SetPosition(1, {4, 5, 0});
  world.StepFrames(1);
  const engine::Transform& node = line->transform();
  EXPECT_FLOAT_EQ(node.position().x, 2.5f);
  EXPECT_FLOAT_EQ(node.position().y, 3);
  EXPECT_FLOAT_EQ(node.localScale().x, 2.5f);
  EXPECT_FLOAT_EQ(node.localScale().y, 0.5f);
  EXPECT_NEAR(node.rotation(), 53.1301f, 1e-3f);
  EXPECT_FLOAT_EQ(node.lossyScale().x, 5);
}

TEST_F(LineSpriteTest, EqualPointsGiveNoLength) {
  line->SetPosition(0, {2, 2, 0});
  line->SetPosition(1, {2, 2, 0});
  // Only points 0 and 1 are ends. Index 2 is ignored; if it replaced an end, the length would not
  // be 0.
  line->SetPosition(2, {9, 9, 0});
  world.StepFrames(1);
  EXPECT_EQ(line->transform().localScale().x, 0);
}

TEST_F(WidgetsTest, RawImageScrollsUpWhilePlayingAndStopPutsItBack) {
  engine::GameObject* object = world.CreateObject("Bg");
  auto* image = object->AddComponent<engine::RawImage>();
  auto* widget = object->AddComponent<RawImageWidget>();
  widget->rimgBg = image;
  widget->speed = 0.6f;

  world.StepFrames(10);
  EXPECT_EQ(image->uvRect().y, 0) << "paused until played";
  widget->Play();
  // Thirty frames are half a second, so a speed of 0.6 moves the rectangle by 0.3.
  world.StepFrames(30);
  EXPECT_NEAR(image->uvRect().y, 0.3f, 1e-4f);
  widget->Stop();
  EXPECT_EQ(image->uvRect().y, 0);
  world.StepFrames(10);
  EXPECT_EQ(image->uvRect().y, 0);
  // Play starts from zero after a Stop: one second gives 0.6, where resuming from the old offset
  // would give 0.9.
  widget->Play();
  world.StepFrames(60);
  EXPECT_NEAR(image->uvRect().y, 0.6f, 1e-4f);
}

TEST_F(WidgetsTest, MultiplySpritePairsKeysWithSpritesByIndex) {
  auto* widget = world.CreateObject("Icons")->AddComponent<MultiplySprite>();
  auto a = std::make_shared<engine::Sprite>();
  auto b = std::make_shared<engine::Sprite>();
  // There are three keys but two sprites: pairing ends with the shorter list, so "prop" gets no
  // entry.
  widget->Keys = {"coin", "diamond", "prop"};
  widget->Sprites = {a, b};
  widget->Init();
  EXPECT_EQ(widget->SpriteDic.size(), 2u);
  EXPECT_EQ(widget->SpriteDic["coin"], a);
  EXPECT_EQ(widget->SpriteDic["diamond"], b);
}

TEST_F(WidgetsTest, ParticleMaskHandsTheRectangleCornersToTheShader) {
  engine::GameObject* maskObject = world.CreateObject("Mask");
  auto* rect = maskObject->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({4, 2});
  maskObject->transform().SetPosition({1, 1, 0});
  engine::GameObject* particles = world.CreateObject("Stars");
  auto* system = particles->AddComponent<engine::ParticleSystem>();
  auto material = std::make_shared<engine::Material>("Mask", "Particles/Clip");
  // The renderer shares the material the test holds, so the values the mask writes during the
  // frame can be read back from it.
  particles->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(material);
  auto* mask = particles->AddComponent<ParticleSystemMask>();
  mask->_maskRectTran = rect;
  mask->_particlesSystems = {system};

  world.StepFrames(1);
  // Corner 0 holds the smallest x and y and corner 2 the largest. The last check keeps the test
  // from passing on a rectangle without width.
  const auto corners = rect->GetWorldCorners();
  EXPECT_EQ(material->GetFloat("_MinX"), corners[0].x);
  EXPECT_EQ(material->GetFloat("_MinY"), corners[0].y);
  EXPECT_EQ(material->GetFloat("_MaxX"), corners[2].x);
  EXPECT_EQ(material->GetFloat("_MaxY"), corners[2].y);
  EXPECT_LT(material->GetFloat("_MinX"), material->GetFloat("_MaxX"));
}

}  // namespace
}  // namespace drovelGame::testing
