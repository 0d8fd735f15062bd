#pragma once

#include "engine/ui/TextMeasurer.h"

namespace engine {

// A deterministic stand-in for a font: every glyph advances half the font size, except the wide
// glyphs of Chinese, Japanese and Korean text, which advance the whole size; a line is 1.2
// times the size. Layout is then the same on every machine.
class HeadlessTextMeasurer : public TextMeasurer {
 public:
  static constexpr float kNarrowAdvance = 0.5f;
  static constexpr float kWideAdvance = 1.0f;
  static constexpr float kLineHeight = 1.2f;

  float Advance(char32_t glyph, int fontSize, bool bold) const override;
  float LineHeight(int fontSize) const override;
};

}  // namespace engine
