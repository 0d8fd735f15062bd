#pragma once

namespace engine {

// Glyph metrics for laying text out. Headless runs use HeadlessTextMeasurer; a window backend
// may plug in a font's real metrics (UiSystem::SetTextMeasurer).
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // The horizontal advance of one glyph, in canvas units.
  virtual float Advance(char32_t glyph, int fontSize, bool bold) const = 0;
  // The distance between the tops of two lines at this size, before the text's line spacing.
  virtual float LineHeight(int fontSize) const = 0;
};

// Glyphs drawn a full square wide (CJK ideographs, kana, hangul, full-width forms); lines may
// break beside them.
bool IsWideGlyph(char32_t glyph);

}  // namespace engine
