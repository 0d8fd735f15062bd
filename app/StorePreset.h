#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
class KeyValueStore;
}

// A saved progress to start from: a JSON object of stored keys and values, in the shape
// --dump-store writes (whole numbers are stored as ints, other numbers as floats, texts as texts).
// The whole file is read and checked before anything is written, so a bad file changes nothing.
class StorePreset {
 public:
  using Value = std::variant<int, float, std::string>;

  // The preset in `file`, or what is wrong with it in plain words.
  static std::variant<StorePreset, std::string> Read(const std::string& file);

  void ApplyTo(engine::KeyValueStore& store) const;

 private:
  std::vector<std::pair<std::string, Value>> values_;
};
