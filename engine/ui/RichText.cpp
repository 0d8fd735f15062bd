/*
 * Turns marked-up text into runs of one style in a single left-to-right pass. Scan walks the text
 * and offers the body of each complete tag to a StyleStack, which either changes the open styles
 * and accepts it, or refuses it and so leaves it as plain text. Parse collects the pieces between
 * accepted tags. Pieces and tag bodies are views into the caller's text; the finished runs own
 * copies.
 */
#include "engine/ui/RichText.h"

#include <optional>

namespace engine {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<Color> ParseHexColor(std::string_view value) {
  value = Unquote(value);
  if ((value.size() != 7 && value.size() != 9) || value[0] != '#') return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  // The two allowed lengths keep i + 1 in range and i / 2 within the four bytes. "#FF8000" is read
  // at i = 1, 3, 5 and gives 255, 128, 0, while the alpha stays at its preset 255.
  for (size_t i = 1; i < value.size(); i += 2) {
    const int hi = HexValue(value[i]), lo = HexValue(value[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = hi * 16 + lo;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<int> ParseSize(std::string_view value) {
  value = Unquote(value);
  // At most four digits, so the sum below cannot exceed 9999 or overflow. Signs and spaces are
  // refused by the digit test.
  if (value.empty() || value.size() > 4) return std::nullopt;
  int size = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    size = size * 10 + (c - '0');
  }
  return size;
}

// The open tags, innermost last.
class StyleStack {
 public:
  explicit StyleStack(const TextStyle& base) : base_(base) {}

  // Applies a tag's body (what lies between '<' and '>'); false when it is not a tag we know.
  bool Apply(std::string_view tag) {
    if (tag == "b") return Push(bold_, true);
    if (tag == "i") return Push(italic_, true);
    if (tag == "/b") return Pop(bold_);
    if (tag == "/i") return Pop(italic_);
    if (tag == "/color") return Pop(colors_);
    if (tag == "/size") return Pop(sizes_);
    if (tag.starts_with("color=")) {
      const auto color = ParseHexColor(tag.substr(6));
      return color && Push(colors_, *color);
    }
    if (tag.starts_with("size=")) {
      const auto size = ParseSize(tag.substr(5));
      return size && Push(sizes_, *size);
    }
    return false;
  }

  TextStyle Current() const {
    TextStyle style = base_;
    if (!colors_.empty()) style.color = colors_.back();
    if (!sizes_.empty()) style.size = sizes_.back();
    // A tag can add bold or italic but not take away what the base style has.
    style.bold = base_.bold || !bold_.empty();
    style.italic = base_.italic || !italic_.empty();
    return style;
  }

 private:
  template <typename T>
  static bool Push(std::vector<T>& stack, T value) {
    stack.push_back(value);
    return true;
  }
  template <typename T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  TextStyle base_;
  // Each kind of tag has its own stack, so tags may close in crossed order: after <b><i></b> the
  // text is still italic. For bold and italic only the depth matters, not the stored values.
  std::vector<Color> colors_;
  std::vector<int> sizes_;
  std::vector<bool> bold_, italic_;
};

// Calls `onText(piece, style)` for the text between tags, in reading order; a tag that the
// stack refuses is text.
template <typename OnText>
void Scan(std::string_view text, StyleStack& styles, OnText onText) {
  size_t plainStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    const size_t close = text.find_first_of("<>", i + 1);
    // Another '<' before the '>' means this one opens no tag; the loop goes on and tries the later
    // one by itself.
    if (close == std::string_view::npos || text[close] != '>') continue;
    // Taken before Apply changes the stack, because the text ahead of the tag still has the old
    // style.
    const TextStyle before = styles.Current();
    // plainStart stays put on a refusal, so the refused tag goes out with the text around it.
    if (!styles.Apply(text.substr(i + 1, close - i - 1))) continue;
    onText(text.substr(plainStart, i - plainStart), before);
    plainStart = close + 1;
    i = close;
  }
  onText(text.substr(plainStart), styles.Current());
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
  std::vector<TextRun> runs;
  StyleStack styles(base);
  Scan(text, styles, [&](std::string_view piece, const TextStyle& style) {
    if (piece.empty()) return;
    // "a<b></b>c" arrives as "a", an empty bold piece and "c"; with the empty one skipped, "c"
    // joins "a" in one run.
    if (!runs.empty() && runs.back().style == style) {
      runs.back().text += piece;
    } else {
      runs.push_back({std::string(piece), style});
    }
  });
  return runs;
}

}  // namespace engine
