#pragma once

#include <cstdint>
#include <string>

namespace drovelGame {

// How event values are written: integers in decimal, floats and doubles as their shortest text
// that reads back to the same value, booleans as "True" or "False".
class AnalyticsText {
 public:
  static std::string Of(bool value);
  static std::string Of(int value);
  static std::string Of(int64_t value);
  static std::string Of(float value);
  static std::string Of(double value);
  // "1" or "0", for the fields that report a flag as a digit.
  static std::string Digit(bool value);
  // A share of a level: "1.0" and "0.0" at the ends, the float's text between.
  static std::string Progress(float process);
  // A float or double cut to an integer toward zero, held within the 64-bit range (NaN is 0).
  static int64_t Truncate(double value);
};

}  // namespace drovelGame
