#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Every byte outside A-Z a-z 0-9 - _ . ~ as %XX (upper-case hex), so "a b&c" is "a%20b%26c".
std::string PercentEncode(std::string_view text);

// An application/x-www-form-urlencoded body: name=value pairs joined by '&', in the fields' order.
std::string EncodeForm(const FormFields& fields);

}  // namespace engine
