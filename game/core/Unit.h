#pragma once

#include <string>

namespace drovelGame {

// A unit string taken apart: "2.5K" is Value 2.5, Number 3, Name "K".
struct Unit {
  float Value = 0.0f;  // the mantissa
  int Number = 0;      // the power of ten of the suffix
  std::string Name;    // the suffix

  std::string ToString() const;
};

}  // namespace drovelGame
