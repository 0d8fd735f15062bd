#include "engine/ui/TextMeasurer.h"

namespace engine {

bool IsWideGlyph(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||  // hangul jamo
         (c >= 0x2E80 && c <= 0x303E) ||  // CJK radicals, symbols and punctuation
         (c >= 0x3041 && c <= 0x33FF) ||  // kana, bopomofo, CJK compatibility
         (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
         (c >= 0xA960 && c <= 0xA97F) ||  // hangul jamo extended A
         (c >= 0xAC00 && c <= 0xD7A3) ||  // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // CJK compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
         (c >= 0x20000 && c <= 0x3FFFD);  // CJK extensions B and beyond
}

}  // namespace engine
