#include "engine/sdl/TtfTextMeasurer.h"

namespace engine {

TtfTextMeasurer::TtfTextMeasurer(std::string fontFile) : fonts_(std::move(fontFile)) {}

// Bold text is the regular outlines emboldened: a run grows by a pixel or two, not by what the
// bold style reports for each glyph, so bold glyphs advance as regular ones.
float TtfTextMeasurer::Advance(char32_t glyph, int fontSize, bool) const {
  auto found = advances_.find(glyph);
  if (found == advances_.end()) {
    float advance = (IsWideGlyph(glyph) ? 1.0f : 0.5f) * kReferenceSize;
    int measured = 0;
    TTF_Font* font = fonts_.Get(kReferenceSize);
    if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(glyph)) &&
        TTF_GlyphMetrics32(font, static_cast<Uint32>(glyph), nullptr, nullptr, nullptr, nullptr, &measured) == 0) {
      advance = static_cast<float>(measured);
    }
    found = advances_.emplace(glyph, advance).first;
  }
  return found->second * static_cast<float>(fontSize) / kReferenceSize;
}

float TtfTextMeasurer::LineHeight(int fontSize) const {
  TTF_Font* font = fonts_.Get(kReferenceSize);
  const float skip = font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * kReferenceSize;
  return skip * static_cast<float>(fontSize) / kReferenceSize;
}

}  // namespace engine
