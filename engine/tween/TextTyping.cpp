/*
 * Walks text one tag or code point at a time, to count its characters or to cut it after a given
 * number of them. Both public functions step with the same helpers, so the count and the cut agree
 * on what one character is.
 */
#include "engine/tween/TextTyping.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {
namespace {

// Bytes of the code point that starts with `lead` (a stray continuation byte counts alone).
size_t CodePointBytes(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// The length of the tag starting at `at` ("<name...>" or "</name>"), or 0 when it is plain text.
size_t TagLength(std::string_view text, size_t at) {
  if (text[at] != '<') return 0;
  size_t nameStart = at + 1;
  if (nameStart < text.size() && text[nameStart] == '/') ++nameStart;
  // A '<' with no letter after it, as in "a < b", is typed as a character.
  if (nameStart >= text.size() || !std::isalpha(static_cast<unsigned char>(text[nameStart]))) return 0;
  const size_t close = text.find('>', nameStart);
  return close == std::string_view::npos ? 0 : close - at + 1;
}

// Needs a tag that TagLength accepted, so a letter follows the bracket or slash. An opening tag's
// value is cut off at '=', so that its name equals the one in the closing tag.
std::string_view TagName(std::string_view tag) {
  tag.remove_prefix(tag[1] == '/' ? 2 : 1);
  return tag.substr(0, tag.find_first_of("= >"));
}

}  // namespace

int TypedLength(std::string_view text, bool richText) {
  int count = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t tag = richText ? TagLength(text, at) : 0;
    if (tag == 0) ++count;
    at += tag ? tag : CodePointBytes(static_cast<unsigned char>(text[at]));
  }
  return count;
}

std::string TypedPrefix(std::string_view text, int count, bool richText) {
  if (count >= TypedLength(text, richText)) return std::string(text);
  std::string typed;
  std::vector<std::string_view> open;
  int shown = 0;
  // Stops right after the last wanted character, so a closing tag behind it is not copied but
  // added by the final loop. A count of zero or less copies nothing.
  for (size_t at = 0; at < text.size() && shown < count;) {
    const size_t tagLength = richText ? TagLength(text, at) : 0;
    if (tagLength) {
      const std::string_view tag = text.substr(at, tagLength);
      if (tag[1] != '/') {
        open.push_back(TagName(tag));
      } else if (auto it = std::find(open.rbegin(), open.rend(), TagName(tag)); it != open.rend()) {
        // The base of a reverse iterator lies one element further on, hence the extra step to hit
        // the match itself. Only the innermost open tag of that name goes; tags opened after it
        // stay open.
        open.erase(std::next(it).base());
      }
      typed += tag;
      at += tagLength;
      continue;
    }
    const size_t bytes = std::min(CodePointBytes(static_cast<unsigned char>(text[at])), text.size() - at);
    typed += text.substr(at, bytes);
    at += bytes;
    ++shown;
  }
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    typed += "</";
    typed += *it;
    typed += '>';
  }
  return typed;
}

}  // namespace engine
