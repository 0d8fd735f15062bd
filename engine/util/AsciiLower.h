#pragma once

#include <string>
#include <string_view>

namespace engine {

// `text` with its ASCII letters in lower case; for the protocol words and codes we compare
// (URL schemes, locale tags), never for text shown to players.
std::string AsciiLower(std::string_view text);

}  // namespace engine
