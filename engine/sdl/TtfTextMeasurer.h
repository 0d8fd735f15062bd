#pragma once

#include "engine/sdl/FontLibrary.h"
#include "engine/ui/TextMeasurer.h"

#include <string>
#include <unordered_map>

namespace engine {

// The window's text metrics: glyph advances and line heights of the font texts are drawn with,
// read at one reference size and scaled, so that laid-out lines are as wide as their drawn
// glyphs. Headless runs keep the deterministic stand-in (HeadlessTextMeasurer); a glyph the font
// lacks measures as the stand-in measures it.
class TtfTextMeasurer : public TextMeasurer {
 public:
  static constexpr int kReferenceSize = 64;

  explicit TtfTextMeasurer(std::string fontFile = FontLibrary::DefaultFile());

  float Advance(char32_t glyph, int fontSize, bool bold) const override;
  float LineHeight(int fontSize) const override;

 private:
  mutable FontLibrary fonts_;
  mutable std::unordered_map<char32_t, float> advances_;  // at the reference size
};

}  // namespace engine
