#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// The code points of a UTF-8 text; a malformed byte reads as U+FFFD and decoding goes on.
std::vector<char32_t> Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
std::string Encode(const std::vector<char32_t>& codePoints);

}  // namespace engine::utf8
