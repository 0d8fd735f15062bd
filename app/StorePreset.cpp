/*
 * Reads a JSON file into a list of typed keys and values, and later writes that list into a store.
 * Read checks size, syntax, shape and then each value, and gives back either the whole preset or
 * the first complaint. ApplyTo picks the store's setter by the type that StoredValue chose.
 */
#include "app/StorePreset.h"

#include "engine/store/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <optional>

namespace {

// Hand-written files are small; anything larger is not a preset.
constexpr std::streamsize kMaxBytes = 1 << 20;

using Value = StorePreset::Value;

// The value to store, or nothing when the JSON value is not one the store keeps.
std::optional<Value> StoredValue(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    // Unsigned numbers are compared as unsigned: 18446744073709551615 read as int64_t would become
    // -1 and pass the range test. 2147483647 is kept, 2147483648 refused.
    if (value.is_number_unsigned() ? value.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)
                                   : (value.get<int64_t>() < INT_MIN || value.get<int64_t>() > INT_MAX)) {
      return std::nullopt;
    }
    return Value{static_cast<int>(value.get<int64_t>())};
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // Tested before the cast, because a double beyond float's range, such as 1e39, has no defined
    // float value. A number written 1.0 comes here and is stored as a float, while 1 is stored as
    // an int.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return Value{static_cast<float>(number)};
  }
  if (value.is_string()) return Value{value.get<std::string>()};
  // True, false, null, arrays and objects end here.
  return std::nullopt;
}

}  // namespace

std::variant<StorePreset, std::string> StorePreset::Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read the preset " + file;
  // One byte over the limit, so that a file too large shows itself without being read whole;
  // exactly 1048576 bytes still pass.
  std::string text(static_cast<size_t>(kMaxBytes) + 1, '\0');
  in.read(text.data(), kMaxBytes + 1);
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > static_cast<size_t>(kMaxBytes)) return "the preset " + file + " is larger than 1 MB";

  // The last argument turns exceptions off, so bad syntax comes back as a discarded value.
  const nlohmann::json preset = nlohmann::json::parse(text, nullptr, false);
  if (preset.is_discarded()) return "the preset " + file + " is not JSON";
  if (!preset.is_object()) return "the preset " + file + " must be a JSON object of keys and values";
  StorePreset read;
  for (const auto& [key, value] : preset.items()) {
    const auto stored = StoredValue(value);
    if (!stored) {
      return "the preset " + file + " gives \"" + key +
             "\" a value the store cannot keep (a whole number within 32 bits, a finite number or a text): " +
             value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 80);
    }
    read.values_.emplace_back(key, *stored);
  }
  return read;
}

void StorePreset::ApplyTo(engine::KeyValueStore& store) const {
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) {
      store.SetInt(key, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      store.SetFloat(key, *f);
    } else {
      store.SetString(key, std::get<std::string>(value));
    }
  }
}
