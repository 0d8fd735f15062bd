#include "engine/sdl/TtfTextMeasurer.h"

namespace engine {

TtfTextMeasurer::TtfTextMeasurer(std::string fontFile) : fonts_(std::move(fontFile)) {}

float TtfTextMeasurer::Advance(char32_t glyph, int fontSize, bool bold) const {
  auto& known = advances_[bold ? 1 : 0];
  auto found = known.find(glyph);
  if (found == known.end()) {
    float advance = (IsWideGlyph(glyph) ? 1.0f : 0.5f) * kReferenceSize;
    int measured = 0;
    TTF_Font* font = fonts_.Get(kReferenceSize, bold);
    if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(glyph)) &&
        TTF_GlyphMetrics32(font, static_cast<Uint32>(glyph), nullptr, nullptr, nullptr, nullptr, &measured) == 0) {
      advance = static_cast<float>(measured);
    }
    found = known.emplace(glyph, advance).first;
  }
  return found->second * static_cast<float>(fontSize) / kReferenceSize;
}

float TtfTextMeasurer::LineHeight(int fontSize) const {
  TTF_Font* font = fonts_.Get(kReferenceSize);
  const float skip = font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * kReferenceSize;
  return skip * static_cast<float>(fontSize) / kReferenceSize;
}

}  // namespace engine
