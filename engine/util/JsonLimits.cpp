/*
 * Screens raw JSON text for size and nesting, and turns text into a short printable excerpt for a
 * log line. Both functions work in one forward pass and keep no state between calls.
 */
#include "engine/util/JsonLimits.h"

#include <fmt/format.h>

namespace engine {

std::optional<std::string> ExceedsJsonLimits(std::string_view text, JsonLimits limits) {
  if (text.size() > limits.maxBytes) return fmt::format("{} bytes, over {}", text.size(), limits.maxBytes);
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    // Brackets inside a string are plain text, so {"a":"[[["} has depth 1. The escaped flag keeps
    // \" from ending the string early.
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limits.maxDepth) return fmt::format("nested deeper than {}", limits.maxDepth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

std::string LogExcerpt(std::string_view text, std::size_t count) {
  std::size_t cut = text.size();
  if (cut > count) {
    // text[cut] is the first byte left out. With count 1 and a text of one two-byte character, cut
    // backs up to 0 and only "..." remains.
    cut = count;
    // Not inside a UTF-8 sequence: back up over its continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string excerpt;
  for (const char c : text.substr(0, cut)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      excerpt += fmt::format("\\x{:02X}", byte);
    } else {
      excerpt += c;
    }
  }
  if (cut < text.size()) excerpt += "...";
  return excerpt;
}

}  // namespace engine
