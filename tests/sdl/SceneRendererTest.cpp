/*
 * Builds small worlds, draws them offscreen and compares single pixels at world positions with the
 * colours expected there. A test fills the fixture's world, calls Draw, then reads the target back
 * through At, so a change to the world shows only after another Draw. The sprite tests run twice,
 * once for each way of drawing, while particles, lines, trails and the missing camera use the
 * fixture's own context.
 */
#include "SdlFixture.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/sdl/SceneRenderer.h"

namespace {

using engine::Color;
using engine::Vec2;
using sdltest::IsRgb;

class SceneRendererTest : public sdltest::OffscreenScene {
 protected:
  void Draw() { engine::SceneRenderer(context).Draw(world); }
};

// Sprites as the window's accelerated renderer draws them (straight SDL copies) and as the
// software renderer does (prepared pictures) must land on the same pixels.
class SpriteDrawingTest : public SceneRendererTest, public ::testing::WithParamInterface<bool> {
 protected:
  // This hides the base class's Draw rather than overriding it. The sprite tests still get this
  // one, because their bodies are members of classes derived from this fixture.
  void Draw() {
    // The context shares the fixture's target, so At reads the result whichever way was chosen.
    engine::RenderContext chosen(target.renderer(), fonts, GetParam());
    engine::SceneRenderer(chosen).Draw(world);
  }
};
INSTANTIATE_TEST_SUITE_P(BothWays, SpriteDrawingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Prepared" : "Direct"; });

TEST_P(SpriteDrawingTest, SpritesShowWherePlacedOverTheCameraBackground) {
  camera->SetBackgroundColor(Color::FromBytes(20, 40, 60));
  Swatch("red", {-3, 4});
  Swatch("green", {2, -5}, {1, 3});
  Draw();
  EXPECT_THAT(At({-3, 4}), IsRgb(255, 0, 0, 2));
  // The square spans x from -4 to -2 and y from 3 to 5. This point is 0.1 units, or 5 pixels,
  // inside two of its edges, and the next one is 5 pixels outside.
  EXPECT_THAT(At({-3.9f, 4.9f}), IsRgb(255, 0, 0, 2)) << "2 units square around its centre";
  EXPECT_THAT(At({-4.1f, 4}), IsRgb(20, 40, 60, 2));
  EXPECT_THAT(At({2, -6.4f}), IsRgb(0, 255, 0, 2)) << "sized 1 x 3";
  EXPECT_THAT(At({2.6f, -5}), IsRgb(20, 40, 60, 2));
  EXPECT_THAT(At({0, 0}), IsRgb(20, 40, 60, 2));
}

TEST_P(SpriteDrawingTest, RotationScaleAndFlipsFollowTheTransform) {
  // The bar is red on its left half and blue on its right: 4 x 1 units.
  auto* turned = Swatch("bar", {-5, 5}, {4, 1});
  turned->transform().SetRotation(90);  // counter-clockwise: its left half ends up below
  auto* flipped = Swatch("bar", {0, 0}, {4, 1});
  flipped->SetFlipX(true);
  auto* mirrored = Swatch("bar", {0, -5}, {4, 1});
  // Doubling the height makes the bar reach from y -6 to -4. The checks at -5.8 would miss an
  // unstretched bar, which ends at -5.5.
  mirrored->transform().SetLocalScale({-1, 2, 1});
  auto* hinged = Swatch("bar_left", {3, 2}, {4, 1});
  // Hinged at (3, 2), the 4-unit bar hangs down to y -2, red as far as y 0 and blue below. Turned
  // about its centre instead, it would cover the point at y 2.5 that has to stay black.
  hinged->transform().SetRotation(-90);  // clockwise about its left end: it hangs down
  Draw();
  EXPECT_THAT(At({3, 1}), IsRgb(255, 0, 0, 2));
  EXPECT_THAT(At({3, -1}), IsRgb(0, 0, 255, 2));
  EXPECT_THAT(At({3, 2.5f}), IsRgb(0, 0, 0, 2));
  EXPECT_THAT(At({-5, 4}), IsRgb(255, 0, 0, 2));
  EXPECT_THAT(At({-5, 6}), IsRgb(0, 0, 255, 2));
  EXPECT_THAT(At({-6.5f, 5}), IsRgb(0, 0, 0, 2)) << "no longer lying across";
  EXPECT_THAT(At({-1, 0}), IsRgb(0, 0, 255, 2));
  EXPECT_THAT(At({1, 0}), IsRgb(255, 0, 0, 2));
  EXPECT_THAT(At({-1, -5.8f}), IsRgb(0, 0, 255, 2)) << "a negative scale mirrors, the other axis stretches";
  EXPECT_THAT(At({1, -5.8f}), IsRgb(255, 0, 0, 2));
}

TEST_P(SpriteDrawingTest, TintAlphaAndTheGreyscaleMaterial) {
  Swatch("white", {-4, 0})->SetColor({1, 0.5f, 0, 1});
  Swatch("white", {0, 0})->SetColor({1, 1, 1, 0.5f});
  auto* grey = Swatch("red", {4, 0});
  grey->SetMaterial(engine::Material::Greyscale());
  auto* greyTinted = Swatch("white", {4, 4});
  greyTinted->SetMaterial(engine::Material::Greyscale());
  greyTinted->SetColor({0, 0, 1, 1});
  Draw();
  EXPECT_THAT(At({-4, 0}), IsRgb(255, 128, 0, 2));
  EXPECT_THAT(At({0, 0}), IsRgb(128, 128, 128, 2)) << "half of white over black";
  EXPECT_THAT(At({4, 0}), IsRgb(76, 76, 76, 2)) << "red's luma";
  // Blue's share of luma is 0.114, and 0.114 * 255 is about 29. The tint therefore has to be
  // applied before greying: the other way round, white would stay white and come out pure blue.
  EXPECT_THAT(At({4, 4}), IsRgb(29, 29, 29, 2)) << "a coloured tint greys too";
}

TEST_P(SpriteDrawingTest, HigherSortingOrdersDrawOnTopWhateverTheHierarchy) {
  // The squares overlap in pairs: red covers x from -1 to 1, blue 0 to 2 and green -2 to 0. Blue
  // is created after red yet has to lie beneath it, which shows that the order number outranks the
  // hierarchy.
  Swatch("red", {0, 0}, {2, 2}, 5);
  Swatch("blue", {1, 0}, {2, 2}, -3);
  Swatch("green", {-1, 0}, {2, 2}, 5);  // same order as red, later in the hierarchy: above it
  Draw();
  EXPECT_THAT(At({0.5f, 0}), IsRgb(255, 0, 0, 2));
  EXPECT_THAT(At({1.5f, 0}), IsRgb(0, 0, 255, 2));
  EXPECT_THAT(At({-0.5f, 0}), IsRgb(0, 255, 0, 2));
}

TEST_F(SceneRendererTest, ParticlesDrawAtTheirPositionsInTheirColour) {
  auto* object = world.CreateObject("Sparks");
  object->transform().SetPosition({2, 3, 0});
  auto* system = object->AddComponent<engine::ParticleSystem>();
  system->SetPlayOnAwake(false);
  auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
  engine::Particle local;
  local.position = {-4, 0, 0};  // local space: at world (-2, 3)
  local.startColor = Color::FromBytes(0, 255, 0);
  local.startSize = 1;
  local.startLifetime = local.remainingLifetime = 10;
  system->SetParticles({local});
  Draw();
  EXPECT_THAT(At({-2, 3}), IsRgb(0, 255, 0, 8)) << "the soft dot is solid at its middle";
  // A particle of size 1 reaches half a unit from its centre, to x -1.5, so this point is just
  // outside.
  EXPECT_THAT(At({-1.4f, 3}), IsRgb(0, 0, 0, 2));

  renderer->SetSprite(engine::AtlasLibrary::LoadSprite("GameAtlas/Swatches", "white"));
  local.startColor = Color::FromBytes(255, 0, 255);
  system->SetParticles({local});
  Draw();
  // The point is 0.45 units off centre on both axes, about 0.64 away in a straight line. A round
  // dot of radius 0.5 would miss it, but the square sprite covers it.
  EXPECT_THAT(At({-2.45f, 3.45f}), IsRgb(255, 0, 255, 2)) << "a sprite fills its square";
}

TEST_F(SceneRendererTest, LinesAndTrailsBlendFromStartToEnd) {
  auto* line = world.CreateObject("Line")->AddComponent<engine::LineRenderer>();
  line->SetPositions({{-4, 6, 0}, {4, 6, 0}});
  line->SetStartColor(Color::FromBytes(255, 0, 0));
  line->SetEndColor(Color::FromBytes(0, 0, 255));
  // Half the width lies on each side of the line, so it covers y from 5.75 to 6.25 and the check
  // at 6.4 falls outside.
  line->SetWidth(0.5f);

  auto* mover = world.CreateObject("Mover");
  auto* trail = mover->AddComponent<engine::TrailRenderer>();
  trail->SetStartColor(Color::FromBytes(0, 255, 0));
  trail->SetEndColor(Color::FromBytes(0, 255, 0));
  trail->SetStartWidth(0.6f);
  trail->SetEndWidth(0.6f);
  trail->SetTime(10);
  for (int step = 0; step <= 10; ++step) {
    mover->transform().SetPosition({-4 + 0.8f * step, -3, 0});
    // A frame passes at each of the eleven stops, from x -4 to 4 in steps of 0.8, so the trail can
    // follow the whole path and not just the last position.
    world.StepFrames(1);
  }
  Draw();
  EXPECT_THAT(At({-3.9f, 6}), IsRgb(250, 0, 5, 6));
  EXPECT_THAT(At({0, 6}), IsRgb(128, 0, 127, 6));
  EXPECT_THAT(At({3.9f, 6}), IsRgb(5, 0, 250, 6));
  EXPECT_THAT(At({0, 6.4f}), IsRgb(0, 0, 0, 2)) << "half a unit wide";
  EXPECT_THAT(At({-2, -3}), IsRgb(0, 255, 0, 2));
  EXPECT_THAT(At({3.5f, -3}), IsRgb(0, 255, 0, 2));
  EXPECT_THAT(At({0, -3.5f}), IsRgb(0, 0, 0, 2));
  // A step of 0.02 units is one pixel at 50 pixels a unit, so the walk looks at practically every
  // column, and the ASSERT ends it at the first gap.
  for (float x = -3.9f; x < 3.9f; x += 0.02f) {
    ASSERT_THAT(At({x, -3}), IsRgb(0, 255, 0, 2)) << "no seam between the trail's segments at x " << x;
  }
}

TEST_F(SceneRendererTest, WithoutAMainCameraOnlyBlackShows) {
  Swatch("red", {0, 0});
  // The camera and the red square both stay in the world and only the tag goes, so black at the
  // square's centre means that nothing was drawn through the untagged camera.
  camera->gameObject().SetTag("Untagged");
  Draw();
  EXPECT_THAT(At({0, 0}), IsRgb(0, 0, 0, 0));
}

}  // namespace
