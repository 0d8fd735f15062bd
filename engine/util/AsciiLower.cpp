/*
 * Lowers 'A' to 'Z' whatever the locale and leaves other bytes, those of multi-byte UTF-8
 * characters included, unchanged.
 */
#include "engine/util/AsciiLower.h"

#include <algorithm>

namespace engine {

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

}  // namespace engine
