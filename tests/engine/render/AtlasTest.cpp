/*
 * Loads atlases, sprites and textures from fixture assets and checks both the parsed values and
 * the handling of bad input. Loads are shared by path, so sprites can be compared by pointer, even
 * between a template's renderer and a direct lookup. Failed loads are logged; an atlas then comes
 * back empty, a sprite or texture as null.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/FixtureAssets.h"

#include <gtest/gtest.h>

namespace {

using engine::AtlasLibrary;

class AtlasTest : public ::testing::Test {
 protected:
  enginetest::FixtureAssets assets;
  // A new capture for each test, so that counts and searches see only its own lines.
  engine::log::Capture log;
};

TEST_F(AtlasTest, SpritesByNameWithRectPivotAndSizeInUnits) {
  auto atlas = AtlasLibrary::Load("GameAtlas/Digits");
  EXPECT_EQ(atlas->textureWidth(), 128);
  auto nine = atlas->GetSprite("bingdu_9");
  ASSERT_NE(nine, nullptr);
  EXPECT_EQ(nine->atlas, "GameAtlas/Digits");
  EXPECT_EQ(nine->x, 30);
  EXPECT_EQ(nine->width, 42);
  EXPECT_EQ(nine->pivot, (engine::Vec2{0.5f, 0}));
  // The width of 42 pixels gives 0.42 units, at 100 pixels to the unit.
  EXPECT_FLOAT_EQ(nine->sizeInUnits().x, 0.42f);
  EXPECT_EQ(atlas->GetSprite("bingdu_1")->pivot, (engine::Vec2{0.5f, 0.5f})) << "the centre by default";
  EXPECT_EQ(AtlasLibrary::Load("GameAtlas/Digits"), atlas) << "parsed once per path";
}

TEST_F(AtlasTest, BadEntriesAreSkippedAndTheFirstOfARepeatedNameWins) {
  auto atlas = AtlasLibrary::Load("GameAtlas/Digits");
  std::vector<std::string> names;
  for (const auto& sprite : atlas->sprites()) names.push_back(sprite->name);
  // The whole list is compared, so a bad entry that slipped through or a second bingdu_9 would
  // show, as would a change of order.
  EXPECT_EQ(names, (std::vector<std::string>{"bingdu_1", "bingdu_9", "coin_0", "coin_1"}));
  EXPECT_EQ(atlas->GetSprite("bingdu_9")->width, 42);
}

TEST_F(AtlasTest, AMissingSpriteLogsAndGivesNull) {
  EXPECT_EQ(AtlasLibrary::LoadSprite("GameAtlas/Digits", "bingdu_K"), nullptr);
  EXPECT_TRUE(log.Contains("GameAtlas/Digits has no sprite 'bingdu_K'"));
}

TEST_F(AtlasTest, AMissingOrMalformedAtlasLogsAndHasNoSprites) {
  auto missing = AtlasLibrary::Load("GameAtlas/Nowhere");
  // The atlas object exists even though its file does not, so callers can ask it for sprites
  // without a null check.
  EXPECT_TRUE(missing->sprites().empty());
  EXPECT_TRUE(log.Contains("atlas not found: GameAtlas/Nowhere"));
  auto broken = AtlasLibrary::Load("GameAtlas/Broken");
  EXPECT_TRUE(broken->sprites().empty());
  EXPECT_TRUE(log.Contains("atlas GameAtlas/Broken is malformed"));
  EXPECT_EQ(broken->GetSprite("a"), nullptr);
}

TEST_F(AtlasTest, TemplatesNameSpritesByAtlasAndName) {
  engine::World world;
  auto* panel = world.Instantiate("GameObject/Render/Panelled")->transform().Find("Panel");
  ASSERT_NE(panel, nullptr);
  auto* renderer = panel->gameObject().GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sprite(), AtlasLibrary::LoadSprite("GameAtlas/Digits", "bingdu_9"));
  EXPECT_EQ(renderer->sortingOrder(), 41);
  EXPECT_EQ(renderer->material(), engine::Material::Greyscale());
  // The size comes from the template: the sprite itself is only 0.42 units wide.
  EXPECT_EQ(renderer->size(), (engine::Vec2{2, 1}));
}

TEST_F(AtlasTest, TexturesKnowTheirSizeFromThePngHeader) {
  auto texture = engine::TextureLibrary::Load("GameAtlas/background_1");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width, 6);
  EXPECT_EQ(texture->height, 4);
  EXPECT_EQ(engine::TextureLibrary::Load("GameAtlas/not_png"), nullptr);
  EXPECT_EQ(engine::TextureLibrary::Load("GameAtlas/background_9"), nullptr);
  // Both failures, a file that is not a PNG and a missing one, log the same text; the good load
  // adds nothing to the count.
  EXPECT_EQ(log.Count("texture not found or not a PNG"), 2);
}

}  // namespace
