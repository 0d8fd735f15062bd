#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
  Color color;
  int size = 14;
  bool bold = false;
  bool italic = false;

  bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one style.
struct TextRun {
  std::string text;
  TextStyle style;
};

// Rich-text markup: <color=#RRGGBB> or <color=#RRGGBBAA> (the value may be quoted), <b>, <i>
// and <size=N>, each closed by its </...> tag, nested freely. A tag that is not one of these,
// is malformed, or closes nothing stays in the text as written; a tag left open lasts to the end
// (a text typed out a letter at a time is shown right at every step).
class RichText {
 public:
  // The text's runs, each in the style the tags around it give to `base`; neighbours of one
  // style are merged and empty runs left out.
  static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
};

}  // namespace engine
