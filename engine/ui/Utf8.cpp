/*
 * Converts between UTF-8 bytes and code points. Decode and Encode loop over Next and Append, and
 * both directions replace surrogates and values above 0x10FFFF with U+FFFD instead of failing.
 * Malformed bytes therefore do not survive a Decode followed by an Encode.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i` and advances past it.
char32_t Next(std::string_view text, size_t& i) {
  // Needs `i` inside the text. At least this byte is taken whatever follows, so the loop in Decode
  // always ends.
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    return kReplacement;
  }
  // Each further byte adds six bits: E2 82 AC starts with 2, becomes 130, then 8364, which is
  // U+20AC.
  for (int k = 0; k < extra; ++k) {
    // The byte that does not fit is left in place and read next as a lead: C3 41 gives U+FFFD and
    // then 'A'.
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return kReplacement;
    value = (value << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  // The smallest value that needs so many extra bytes. Longer spellings are refused: C0 80 yields
  // 0, which is below 0x80.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return kReplacement;
  return value;
}

}  // namespace

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) out.push_back(Next(text, i));
  return out;
}

void Append(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Encode(const std::vector<char32_t>& codePoints) {
  std::string out;
  for (char32_t c : codePoints) Append(out, c);
  return out;
}

}  // namespace engine::utf8
