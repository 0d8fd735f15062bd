#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

// A colour that varies over 0..1, linear between keys, held flat before the first key and after
// the last. Without keys it is white.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
  };

  Gradient() = default;
  // Keys in any order; times are clamped to 0..1.
  explicit Gradient(std::vector<Key> keys);
  static Gradient Constant(Color color) { return Gradient({{0, color}}); }

  Color Evaluate(float t) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
