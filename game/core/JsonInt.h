#pragma once

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <optional>

namespace drovelGame {

// A JSON value as an int, or nothing when it is not an integer within the int range.
inline std::optional<int> JsonToInt(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    if (number <= INT_MAX) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<int64_t>();
    if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
  }
  return std::nullopt;
}

}  // namespace drovelGame
