/*
 * Turns a text's settings into styled runs, breaks these into lines and places the lines in the
 * widget's rectangle. Layout and both preferred sizes go through BreakLines, which works from the
 * current fields and the world's measurer on each call, so no result is kept that a changed field
 * could make stale.
 */
#include "engine/ui/Text.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <limits>

namespace engine {

void Text::Register(ComponentRegistry& registry) {
  RegisterGraphic<Text>(registry, "Text")
      .Setter("text", SetterOf(&Text::SetText))
      .Setter("fontSize", SetterOf(&Text::SetFontSize))
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("fontStyle", &Text::fontStyle)
      .Field("richText", &Text::richText)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("font", &Text::font);
}

void Text::SetFontSize(int size) { fontSize_ = std::clamp(size, 1, 1000); }

std::vector<TextRun> Text::runs() const {
  const TextStyle base{color(), fontSize_, fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic,
                       fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic};
  if (richText) return RichText::Parse(text_, base);
  // No runs still give one empty line, because the breaker finishes its last line even when it is
  // empty; preferredHeight is then one line at fontSize_.
  if (text_.empty()) return {};
  return {{text_, base}};
}

std::vector<TextLayout::Line> Text::BreakLines(bool wrap) const {
  // No line can pass an infinite width, so unwrapped text ends its lines at '\n' alone.
  const float width = wrap ? rectTransform().rect().width : std::numeric_limits<float>::infinity();
  return TextLayout::Break(runs(), width, lineSpacing, fontSize_, world().ui().textMeasurer());
}

std::vector<TextLayout::Line> Text::Layout() const {
  auto lines = BreakLines(horizontalOverflow == HorizontalOverflow::Wrap);
  TextLayout::Place(lines, rectTransform().rect(), alignment, verticalOverflow == VerticalOverflow::Truncate);
  return lines;
}

float Text::preferredWidth() const {
  float widest = 0;
  for (const auto& line : BreakLines(false)) widest = std::max(widest, line.width);
  return widest;
}

// Counts the lines that Layout would truncate too, since Place is not run here.
float Text::preferredHeight() const {
  return TextLayout::Height(BreakLines(horizontalOverflow == HorizontalOverflow::Wrap));
}

}  // namespace engine
