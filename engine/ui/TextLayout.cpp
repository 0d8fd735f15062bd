/*
 * Breaks styled runs into lines and places them in a rectangle. Break flattens the runs into
 * glyphs, each with the index of its run's style, and feeds them one by one to a LineBreaker,
 * which turns the unfinished line into segments once it knows where the line ends. Place takes the
 * finished lines, may drop some from the end, and overwrites the x and y they had. The y axis
 * points up, so each line's y is its predecessor's less that one's height.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

struct Glyph {
  char32_t code;
  int style;  // index into the styles
  float advance;
};

// Holds references to the styles and the measurer, so both must outlive it. Done finishes the last
// line and moves the result out, so it is called once, after the last Add.
class LineBreaker {
 public:
  LineBreaker(const std::vector<TextStyle>& styles, float wrapWidth, float lineSpacing, int baseSize,
              const TextMeasurer& measurer)
      : styles_(styles), wrapWidth_(wrapWidth), lineSpacing_(lineSpacing), baseSize_(baseSize), measurer_(measurer) {}

  void Add(const Glyph& glyph) {
    if (glyph.code == '\n') {
      Finish(line_);
      line_.clear();
      width_ = 0;
      breakAt_ = 0;
      return;
    }
    if (glyph.code == '\r') return;
    const bool space = glyph.code == ' ';
    const bool wide = IsWideGlyph(glyph.code);
    // A wide glyph may start a line as well as end one. The place before it is noted ahead of the
    // width test, so that the wrap below can use it.
    if (wide && !line_.empty()) breakAt_ = line_.size();
    // A line takes its first glyph however wide it is, so a width smaller than any glyph gives one
    // glyph a line, not empty lines. The small tolerance keeps a sum that rounding pushed just
    // past the width.
    if (!line_.empty() && width_ + glyph.advance > wrapWidth_ + 1e-3f) {
      if (space) {  // the wrap falls on a space: it goes with the break
        Wrap(line_.size());
        return;
      }
      // With a width of 5 and advances of 1, "ab cde" overflows at 'e' with breakAt_ at 3: "ab" is
      // finished without its space, "cd" is carried over, and 'e' joins it.
      Wrap(breakAt_ > 0 ? breakAt_ : line_.size());
    }
    line_.push_back(glyph);
    width_ += glyph.advance;
    if (space || wide) breakAt_ = line_.size();
  }

  std::vector<TextLayout::Line> Done() {
    Finish(line_);
    return std::move(lines_);
  }

 private:
  static float Width(const std::vector<Glyph>& glyphs) {
    float width = 0;
    for (const Glyph& g : glyphs) width += g.advance;
    return width;
  }

  // Ends the line before glyph `at`; what follows starts the next line, without leading spaces.
  void Wrap(size_t at) {
    std::vector<Glyph> rest(line_.begin() + static_cast<std::ptrdiff_t>(at), line_.end());
    line_.resize(at);
    while (!line_.empty() && line_.back().code == ' ') line_.pop_back();
    Finish(line_);
    const auto firstKept = std::find_if(rest.begin(), rest.end(), [](const Glyph& g) { return g.code != ' '; });
    line_.assign(firstKept, rest.end());
    width_ = Width(line_);
    // The old position counted from the start of the finished line, so it is looked for again
    // among the carried-over glyphs.
    breakAt_ = 0;
    for (size_t i = 0; i < line_.size(); ++i) {
      if (line_[i].code == ' ' || IsWideGlyph(line_[i].code)) breakAt_ = i + 1;
    }
  }

  void Finish(const std::vector<Glyph>& glyphs) {
    TextLayout::Line line;
    // The base size counts for an empty line alone: a line wholly in size 10 is measured at 10
    // even when the base is 14.
    int tallest = glyphs.empty() ? baseSize_ : 0;
    for (const Glyph& g : glyphs) {
      tallest = std::max(tallest, styles_[g.style].size);
      // Styles are compared, not their indices, so neighbouring runs of equal style share a
      // segment. A new segment starts at the width gathered so far.
      if (line.segments.empty() || !(line.segments.back().style == styles_[g.style])) {
        line.segments.push_back({{}, styles_[g.style], line.width, 0});
      }
      utf8::Append(line.segments.back().text, g.code);
      line.segments.back().width += g.advance;
      line.width += g.advance;
    }
    line.height = measurer_.LineHeight(tallest) * lineSpacing_;
    line.y = -y_;
    y_ += line.height;
    lines_.push_back(std::move(line));
  }

  const std::vector<TextStyle>& styles_;
  float wrapWidth_;
  float lineSpacing_;
  int baseSize_;
  const TextMeasurer& measurer_;
  std::vector<Glyph> line_;
  float width_ = 0;
  size_t breakAt_ = 0;  // the line may end before this glyph (0: nowhere yet)
  float y_ = 0;
  std::vector<TextLayout::Line> lines_;
};

}  // namespace

std::vector<TextLayout::Line> TextLayout::Break(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing,
                                                int baseSize, const TextMeasurer& measurer) {
  std::vector<TextStyle> styles;
  styles.reserve(runs.size());
  for (const TextRun& run : runs) styles.push_back(run.style);
  LineBreaker breaker(styles, wrapWidth, lineSpacing, baseSize, measurer);
  for (size_t i = 0; i < runs.size(); ++i) {
    for (char32_t code : utf8::Decode(runs[i].text)) {
      breaker.Add({code, static_cast<int>(i), measurer.Advance(code, runs[i].style.size, runs[i].style.bold)});
    }
  }
  return breaker.Done();
}

float TextLayout::Height(const std::vector<Line>& lines) {
  float height = 0;
  for (const Line& line : lines) height += line.height;
  return height;
}

void TextLayout::Place(std::vector<Line>& lines, const Rect& rect, TextAnchor alignment, bool truncate) {
  if (truncate) {
    // Lines of height 10 in a rectangle 25 high reach 10, 20 and 30, so two stay. When the first
    // line is already too tall, none does.
    float height = 0;
    size_t fit = 0;
    while (fit < lines.size() && height + lines[fit].height <= rect.height + 1e-3f) height += lines[fit++].height;
    lines.resize(fit);
  }
  // Relies on TextAnchor listing three columns for each row: MiddleRight is 5, which gives column
  // 2 and row 1.
  const int column = static_cast<int>(alignment) % 3;  // left, centre, right
  const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
  // Taken after the cut, so that the lines left are the ones aligned. It is negative when they
  // overflow: middle text then sticks out equally above and below, lower text only above.
  const float spare = rect.height - Height(lines);
  const float top = rect.y + rect.height - (row == 0 ? 0 : row == 1 ? spare * 0.5f : spare);
  float y = top;
  for (Line& line : lines) {
    const float free = rect.width - line.width;
    line.x = rect.x + (column == 0 ? 0 : column == 1 ? free * 0.5f : free);
    line.y = y;
    y -= line.height;
  }
}

}  // namespace engine
