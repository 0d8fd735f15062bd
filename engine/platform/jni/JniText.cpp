/*
 * Converts text between UTF-8 and UTF-16 one code point at a time and carries it into and out of
 * Java strings. NewJavaString goes through Utf8ToUtf16 and ReadJavaString through Utf16ToUtf8.
 * JNI's own UTF functions are avoided, as they use a modified UTF-8 that writes NUL and
 * supplementary characters differently.
 */
#include "engine/platform/jni/JniText.h"

namespace engine::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at `at`, which moves past it.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  // The caller keeps `at` inside the text. At least this one byte is consumed whatever follows, so
  // the loop in Utf8ToUtf16 ends on malformed input too.
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t point = 0;
  // The smallest point that needs this sequence length. Anything lower is an overlong form: C0 80
  // decodes to 0, below 0x80, and is replaced.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, point = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, point = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, point = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  for (int i = 0; i < extra; ++i) {
    // The byte that breaks a sequence is not consumed but read as the next lead: E2 41 gives
    // U+FFFD and then "A".
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return kReplacement;
    point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  return point < minimum || point > 0x10FFFF || surrogate ? kReplacement : point;
}

void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // No sequence yields more UTF-16 units than it has bytes, so this is room enough.
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const char32_t point = NextCodePoint(text, at);
    if (point >= 0x10000) {
      // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give D83D and its lower ten, 0x200,
      // give DE00.
      out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(point);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      // Only the lone surrogate is replaced; the unit after it is looked at afresh.
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

jstring NewJavaString(JNIEnv* env, std::string_view text) {
  const std::u16string units = Utf8ToUtf16(text);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string ReadJavaString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return Utf16ToUtf8(units);
}

}  // namespace engine::jni
