#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Bounds for JSON that comes from outside the game. The parsed tree is walked recursively (dump,
// copy, the builders), so a text nested deep enough would overflow the stack: measure it first.
struct JsonLimits {
  std::size_t maxBytes;
  int maxDepth;  // nesting of arrays and objects; a plain value has depth 0
};

// Why `text` is outside the limits ("depth over 8"), or nothing when it is within them. Scans the
// bytes once without parsing; a text that is not JSON at all may still pass and fail its parse.
std::optional<std::string> ExceedsJsonLimits(std::string_view text, JsonLimits limits);

// At most `count` leading bytes of a text for a log line, cut at a character boundary, with
// control characters written as \xHH and "..." when something was left out.
std::string LogExcerpt(std::string_view text, std::size_t count = 200);

}  // namespace engine
