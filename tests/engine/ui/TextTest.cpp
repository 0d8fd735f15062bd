/*
 * Checks rich text parsing and text layout. The RichTextTest cases run the parser alone and
 * compare the styled runs it returns. The TextTest cases lay out a Text widget and check its line
 * breaks, alignment, preferred size and overflow. Their expected numbers rest on the fixed
 * headless glyph sizes, so a change to those metrics or to the font size in MakeText shifts them
 * all.
 */
#include "UiFixture.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using engine::Color;
using engine::RichText;
using engine::TextRun;
using engine::TextStyle;

const TextStyle kBase{Color::White(), 30, false, false};

TEST(RichTextTest, AColourTagBecomesOneColouredRun) {
  const auto runs = RichText::Parse("<color=#FFDB00>Complete!</color>", kBase);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "Complete!");
  EXPECT_EQ(runs[0].style.color, Color::FromBytes(0xFF, 0xDB, 0x00));
  EXPECT_EQ(runs[0].style.size, 30);
}

TEST(RichTextTest, TagsNestAndWhatIsNotATagStaysText) {
  const Color red = Color::FromBytes(0xff, 0x21, 0x21);
  // Eight digits carry the alpha in the last pair, so the tag #00ffffff means opaque cyan and not
  // transparent white.
  const Color cyan = Color::FromBytes(0x00, 0xff, 0xff, 0xff);
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, TextStyle>> runs;
  };
  // Text that merely looks like a tag must not split a run: "a</color> < b" comes back whole, as
  // one run in the base style. In the nested case "y" keeps the bold of the outer tag, and "z"
  // returns to the base once both are closed.
  const Case cases[] = {
      {"<color=#ff2121>2/2</color>", {{"2/2", {red, 30}}}},
      {"(<color=#00ffffff>7</color>/10)", {{"(", kBase}, {"7", {cyan, 30}}, {"/10)", kBase}}},
      {"<b>x<size=40>y</size></b>z",
       {{"x", {Color::White(), 30, true}}, {"y", {Color::White(), 40, true}}, {"z", kBase}}},
      {"<color=\"#ff2121\">quoted</color>", {{"quoted", {red, 30}}}},
      // Left open while a text types out: the colour holds to the end.
      {"<color=#ff2121>Comp", {{"Comp", {red, 30}}}},
      // Not tags: unknown names, bad colours, closers of nothing, a lone '<'.
      {"<u>a</u>", {{"<u>a</u>", kBase}}},
      {"<color=#ff21>a</color>", {{"<color=#ff21>a</color>", kBase}}},
      {"a</color> < b", {{"a</color> < b", kBase}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto runs = RichText::Parse(c.text, kBase);
    // A wrong count ends the whole test here, before the loop could index past either list.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first);
      EXPECT_EQ(runs[i].style, c.runs[i].second);
    }
  }
}

struct TextTest : UiFixture {
  // Headless metrics at size 20: narrow glyphs 10 wide, CJK glyphs 20, lines 24 tall.
  engine::Text* MakeText(const std::string& content, Vec2 size) {
    auto* text = MakeWidget("Txt", {0, 0}, size)->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText(content);
    return text;
  }

  // A line may hold several segments, so they are joined to compare the line as it reads.
  static std::vector<std::string> LineTexts(const std::vector<engine::TextLayout::Line>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) {
      std::string joined;
      for (const auto& segment : line.segments) joined += segment.text;
      texts.push_back(joined);
    }
    return texts;
  }
};

using Lines = std::vector<std::string>;

TEST_F(TextTest, LinesBreakAtSpacesBesideWideGlyphsAndAtLineBreaks) {
  struct Case {
    const char* text;
    float width;
    Lines lines;
  };
  // "hello world" needs 110 and breaks at 80, dropping the space. Three wide glyphs take 60 of 70
  // and a fourth would need 80. "Lv1 火" is 30 + 10 + 20 = 60, an exact fit, which still counts as
  // fitting. A word with no break point is cut where it runs out: four letters in 45.
  const Case cases[] = {
      {"hello world", 80, {"hello", "world"}},
      {"hello world", 200, {"hello world"}},
      {"病毒减速射速火力", 70, {"病毒减", "速射速", "火力"}},
      {"Lv1 火力提升", 60, {"Lv1 火", "力提升"}},
      {"abcdefghij", 45, {"abcd", "efgh", "ij"}},
      {"a\n\nb", 200, {"a", "", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Text* text = MakeText(c.text, {c.width, 200});
    EXPECT_EQ(LineTexts(text->Layout()), c.lines);
    text->gameObject().SetActive(false);
  }
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
  engine::Text* text = MakeText("abc", {200, 100});
  text->alignment = engine::TextAnchor::MiddleCenter;
  auto lines = text->Layout();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FLOAT_EQ(lines[0].width, 30);
  EXPECT_FLOAT_EQ(lines[0].x, -15);
  EXPECT_FLOAT_EQ(lines[0].y, 12);  // the line's top: centred 24 high in 100
  text->alignment = engine::TextAnchor::LowerRight;
  lines = text->Layout();
  // The right edge is at 100 and the line is 30 wide, giving 70; its top is 24 above the lower
  // edge at -50, giving -26.
  EXPECT_FLOAT_EQ(lines[0].x, 70);
  EXPECT_FLOAT_EQ(lines[0].y, -26);
}

TEST_F(TextTest, PreferredSizeAndOverflow) {
  engine::Text* text = MakeText("hello world\n<size=40>Big</size>", {80, 30});
  // The width is measured without wrapping, 11 glyphs of 10, while the height below wraps at the
  // rectangle's 80: two lines of 24 and one of 48 at size 40.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 110);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 24 + 24 + 48);
  EXPECT_EQ(text->Layout().size(), 1u);  // only the first line fits 30 high
  text->verticalOverflow = engine::Text::VerticalOverflow::Overflow;
  text->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
  EXPECT_EQ(LineTexts(text->Layout()), (Lines{"hello world", "Big"}));
  // With rich text off the tags are ordinary characters and show up in the line.
  text->richText = false;
  EXPECT_EQ(LineTexts(text->Layout()), (Lines{"hello world", "<size=40>Big</size>"}));
}

}  // namespace
}  // namespace uitest
