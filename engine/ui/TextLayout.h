#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace engine {

class TextMeasurer;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Lines of styled text, broken to a width and placed in a rectangle.
class TextLayout {
 public:
  struct Segment {
    std::string text;
    TextStyle style;
    float x = 0;  // from the line's left edge
    float width = 0;
  };
  struct Line {
    std::vector<Segment> segments;
    float x = 0, y = 0;  // the line's upper-left corner
    float width = 0, height = 0;
  };

  // Breaks the runs into lines at '\n' and, when a line would pass `wrapWidth`, after the last
  // space or beside a wide (CJK) glyph, or else between two glyphs. Spaces at a wrap are dropped.
  // An empty line is as tall as `baseSize` makes it. Lines are stacked from y = 0 downward.
  static std::vector<Line> Break(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing, int baseSize,
                                 const TextMeasurer& measurer);
  // Aligns the lines in the rectangle; with `truncate`, only the lines that fit from the top stay.
  static void Place(std::vector<Line>& lines, const Rect& rect, TextAnchor alignment, bool truncate);
  static float Height(const std::vector<Line>& lines);
};

}  // namespace engine
