#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text typed over time. Characters are UTF-8 code points. With rich text, markup tags such as
// <color=#ff2121> and </color> are never split and do not count as characters; a partly typed text
// closes the tags still open at its end, so that every step is well-formed markup.

// The number of characters that typing `text` shows in the end.
int TypedLength(std::string_view text, bool richText);
// `text` with only its first `count` characters typed.
std::string TypedPrefix(std::string_view text, int count, bool richText);

}  // namespace engine
