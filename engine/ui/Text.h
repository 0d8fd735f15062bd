#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <vector>

namespace engine {

// A text drawn in the widget's rectangle. Its runs come from the rich-text tags (when
// `richText` is on) over the text's own colour and size; its lines are measured by the world's
// text measurer, so layout is the same headless as in a window with the same metrics.
class Text : public Graphic {
 public:
  enum class HorizontalOverflow { Wrap, Overflow };
  enum class VerticalOverflow { Truncate, Overflow };
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

  static void Register(ComponentRegistry& registry);

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  // Clamped to 1..1000.
  void SetFontSize(int size);

  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
  FontStyle fontStyle = FontStyle::Normal;
  bool richText = true;
  float lineSpacing = 1;
  std::string font;  // the font resource the window backend draws with

  std::vector<TextRun> runs() const;
  // The lines as drawn, placed in the rectangle's local space.
  std::vector<TextLayout::Line> Layout() const;
  // The width the text needs unwrapped, and the height it needs at the current wrapping.
  float preferredWidth() const;
  float preferredHeight() const;

 private:
  std::vector<TextLayout::Line> BreakLines(bool wrap) const;

  std::string text_;
  int fontSize_ = 14;
};

}  // namespace engine
