/*
 * Builds a TextMesh node in a small world, gives it strings and reads back which glyph objects are
 * active, what sprite each one holds, where they sit and how the text is scaled. Parse lays the
 * glyphs out at once, so no test steps a frame. Slots outlive a call, so a test that parses
 * several strings on one object also checks what the previous text left behind.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/widgets/TextMesh.h"
#include "game/core/GameUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drovelGame::testing {
namespace {

// Digits 56 pixels wide except a narrow 1, as the hit-count atlas draws them.
constexpr const char* kDigitAtlas = R"({"sprites": [
  {"name": "bingdu_0", "x": 0, "y": 0, "w": 56, "h": 72},
  {"name": "bingdu_1", "x": 0, "y": 0, "w": 36, "h": 72},
  {"name": "bingdu_2", "x": 0, "y": 0, "w": 56, "h": 72},
  {"name": "bingdu_3", "x": 0, "y": 0, "w": 56, "h": 72},
  {"name": "bingdu_4", "x": 0, "y": 0, "w": 56, "h": 72},
  {"name": "bingdu_5", "x": 0, "y": 0, "w": 56, "h": 72},
  {"name": "bingdu_7", "x": 0, "y": 0, "w": 56, "h": 72},
  {"name": "bingdu_9", "x": 0, "y": 0, "w": 56, "h": 72},
  {"name": "bingdu_.", "x": 0, "y": 0, "w": 24, "h": 72},
  {"name": "bingdu_K", "x": 0, "y": 0, "w": 60, "h": 72},
  {"name": "bingdu_M", "x": 0, "y": 0, "w": 66, "h": 72}]})";

// A virus's "HitText" node: the text component, the glyph container and an inactive glyph template.
class TextMeshTest : public ::testing::Test {
 protected:
  TextMeshTest() {
    engine::GameObject* node = world.CreateObject("HitText");
    engine::GameObject* container = world.CreateObject("Parent", &node->transform());
    // The template is a sibling of the container, not a child, so counting the container's
    // children counts just the glyphs made from it. Its order of 5 shows that a text's order is
    // added: 40 gives 45.
    engine::GameObject* glyph = world.CreateObject("Glyph", &node->transform());
    glyphTemplate = glyph->AddComponent<engine::SpriteRenderer>();
    glyphTemplate->SetSortingOrder(5);
    glyph->SetActive(false);
    text = node->AddComponent<TextMesh>();
    text->atlas = engine::SpriteAtlas::Parse("GameAtlas/TestDigits", kDigitAtlas);
    text->target = glyphTemplate;
    text->parent = container;
  }

  // Reads the visible text in slot order: a hidden glyph is skipped, while an active one without a
  // sprite yields "-", so the two cases stay apart.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const TextMeshData& slot : text->slots()) {
      const engine::SpriteRenderer* glyph = slot.renderer.Get();
      if (glyph && glyph->gameObject().activeSelf()) names.push_back(glyph->sprite() ? glyph->sprite()->name : "-");
    }
    return names;
  }
  // Measured inside the container, so the centring shift that ParentX reports is not included. The
  // slot must exist, as the index is not checked.
  float X(size_t slot) const { return text->slots()[slot].renderer->transform().localPosition().x; }
  float ParentX() const { return text->parent->transform().localPosition().x; }
  float Scale() const { return text->transform().localScale().x; }

  engine::log::Capture log;
  engine::World world;
  engine::SpriteRenderer* glyphTemplate = nullptr;
  TextMesh* text = nullptr;
};

TEST_F(TextMeshTest, ShowsUnitStringsAsCentredGlyphsScaledByLength) {
  struct Case {
    float hits;
    std::vector<std::string> glyphs;
    float scale;
  };
  // The expected scales fit a length that leaves out the dot: 1234 becomes "1.2K" and gets 0.3
  // like "100", and "12.3K" gets 0.23 although the five digits of "12345" get 0.2.
  const std::vector<Case> cases{
      {9, {"bingdu_9"}, 0.5f},
      {1234, {"bingdu_1", "bingdu_.", "bingdu_2", "bingdu_K"}, 0.3f},
      {12345, {"bingdu_1", "bingdu_2", "bingdu_.", "bingdu_3", "bingdu_K"}, 0.23f},
      {15'000'000, {"bingdu_1", "bingdu_5", "bingdu_M"}, 0.3f},
      {100, {"bingdu_1", "bingdu_0", "bingdu_0"}, 0.3f},
  };
  // One text object takes the cases in turn, so "15M" after "12.3K" passes only if the two spare
  // glyphs are hidden.
  for (const Case& c : cases) {
    const std::string unit = GameUtils::FloatToUnit(c.hits);
    text->Parse(unit);
    EXPECT_EQ(text->strValue(), unit);
    EXPECT_EQ(Shown(), c.glyphs) << unit;
    EXPECT_FLOAT_EQ(Scale(), c.scale) << unit;
    // Centred: the container is shifted back by half the last glyph's offset.
    const size_t last = c.glyphs.size() - 1;
    EXPECT_FLOAT_EQ(ParentX(), -X(last) * 0.5f) << unit;
  }
}

TEST_F(TextMeshTest, FiveOrMoreVisibleCharactersKeepTheSmallestScale) {
  for (const char* value : {"12345", "1234579", "12345.7"}) {
    text->Parse(value);
    EXPECT_FLOAT_EQ(Scale(), 0.2f) << value;
  }
}

TEST_F(TextMeshTest, GlyphsAdvanceByTheirOwnWidthsLessThePadding) {
  text->Parse("19");
  // Half of 0.36 - 0.3 plus half of 0.56 - 0.3.
  EXPECT_FLOAT_EQ(X(1), 0.03f + 0.13f);
  // Each 56-pixel digit adds 0.13, so the second stands at 0.26; with the container at -0.13 the
  // pair sits at -0.13 and 0.13.
  text->Parse("99");
  EXPECT_FLOAT_EQ(X(1), 0.26f);
  EXPECT_FLOAT_EQ(ParentX(), -0.13f);
}

TEST_F(TextMeshTest, AShorterTextHidesTheSpareGlyphsAndReusesTheRest) {
  text->Parse("100");
  ASSERT_EQ(text->slots().size(), 3u);
  // Kept across the next two texts to show that this same object is hidden and then shown again,
  // not replaced.
  const engine::GameObject* third = &text->slots()[2].renderer->gameObject();
  EXPECT_FLOAT_EQ(Scale(), 0.3f);

  text->Parse("99");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"bingdu_9", "bingdu_9"}));
  EXPECT_FALSE(third->activeSelf());
  EXPECT_FLOAT_EQ(Scale(), 0.4f);
  EXPECT_FLOAT_EQ(ParentX(), -X(1) * 0.5f);

  // Glyph objects are made only for a text longer than any before.
  text->Parse("750");
  EXPECT_EQ(text->slots().size(), 3u);
  EXPECT_TRUE(third->activeSelf());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"bingdu_7", "bingdu_5", "bingdu_0"}));
  EXPECT_EQ(text->transform().Find("Parent")->childCount(), 3);
}

TEST_F(TextMeshTest, GlyphsTakeTheSortingOrderGivenBeforeTheyAreMade) {
  text->SetSortingOrder(40);
  text->Parse("7");
  EXPECT_EQ(text->slots()[0].renderer->sortingOrder(), 45);
}

TEST_F(TextMeshTest, ACharacterTheAtlasLacksLeavesItsGlyphEmpty) {
  // The atlas has no bingdu_8. The slot is still made and active, only its sprite is null.
  text->Parse("8");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"-"}));
}

}  // namespace
}  // namespace drovelGame::testing
