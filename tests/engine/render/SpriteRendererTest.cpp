/*
 * Checks the size and bounds a sprite renderer derives from its sprite, and how several renderers
 * share one material. The sprite comes from the fixture atlas, so the assets must be in place
 * before a test loads it.
 */
#include "engine/core/World.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/FixtureAssets.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class SpriteRendererTest : public ::testing::Test {
 protected:
  // Comes before the world, so the world and its renderer are destroyed first and the caches are
  // cleared after.
  enginetest::FixtureAssets assets;
  engine::World world;
  engine::SpriteRenderer* renderer = world.CreateObject("Glyph")->AddComponent<engine::SpriteRenderer>();
};

TEST_F(SpriteRendererTest, DrawsAroundThePivotAtTheSpriteSizeUnlessASizeIsSet) {
  EXPECT_EQ(renderer->size(), (Vec2{0, 0})) << "nothing to draw without a sprite";
  renderer->SetSprite(engine::AtlasLibrary::LoadSprite("GameAtlas/Digits", "coin_1"));  // 50 x 50, pivot top-left
  EXPECT_EQ(renderer->size(), (Vec2{0.5f, 0.5f}));
  // The 50 pixels make 0.5 units. With the pivot at the top-left corner the rect runs right and
  // down from the origin, so x is 0 to 0.5 and y is -0.5 to 0.
  auto [min, max] = renderer->localBounds();
  EXPECT_EQ(min, (Vec2{0, -0.5f}));
  EXPECT_EQ(max, (Vec2{0.5f, 0}));

  renderer->SetFlipX(true);
  std::tie(min, max) = renderer->localBounds();
  EXPECT_EQ(min, (Vec2{-0.5f, -0.5f})) << "flipping mirrors the rect about the pivot";
  EXPECT_EQ(max, (Vec2{0, 0}));

  renderer->SetSize({3, 9.6f});
  EXPECT_EQ(renderer->size(), (Vec2{3, 9.6f}));
  renderer->ResetSize();
  EXPECT_EQ(renderer->size(), (Vec2{0.5f, 0.5f}));
}

TEST_F(SpriteRendererTest, TheGreyscaleMaterialIsSharedAndCanBeDropped) {
  auto* other = world.CreateObject("Other")->AddComponent<engine::SpriteRenderer>();
  renderer->SetMaterial(engine::Material::Greyscale());
  other->SetMaterial(engine::Material::Greyscale());
  EXPECT_EQ(renderer->material(), other->material());
  EXPECT_EQ(renderer->material()->look(), engine::Material::Look::Greyscale);
  // Null drops this renderer's hold; the other keeps the shared material.
  renderer->SetMaterial(nullptr);
  EXPECT_EQ(renderer->material(), nullptr);
  EXPECT_EQ(other->material(), engine::Material::Greyscale());
}

TEST_F(SpriteRendererTest, ASharedMaterialsFloatsAreSeenByEveryHolder) {
  auto mask = std::make_shared<engine::Material>("Mask", "Particles/Clipped");
  auto* other = world.CreateObject("Other")->AddComponent<engine::SpriteRenderer>();
  renderer->SetMaterial(mask);
  other->SetMaterial(mask);
  renderer->material()->SetFloat("_MinX", -2.5f);
  EXPECT_FLOAT_EQ(other->material()->GetFloat("_MinX"), -2.5f);
  // A float that was not set reads as 0, so HasFloat is what tells it from a stored 0.
  EXPECT_FALSE(other->material()->HasFloat("_MaxX"));
  EXPECT_FLOAT_EQ(other->material()->GetFloat("_MaxX"), 0);
}

}  // namespace
