#include "engine/ui/HeadlessTextMeasurer.h"

namespace engine {

float HeadlessTextMeasurer::Advance(char32_t glyph, int fontSize, bool) const {
  return static_cast<float>(fontSize) * (IsWideGlyph(glyph) ? kWideAdvance : kNarrowAdvance);
}

float HeadlessTextMeasurer::LineHeight(int fontSize) const { return static_cast<float>(fontSize) * kLineHeight; }

}  // namespace engine
