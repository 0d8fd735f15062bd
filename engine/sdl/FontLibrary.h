#pragma once

#include "engine/sdl/SdlHandles.h"

#include <map>
#include <string>
#include <tuple>

namespace engine {

// One TrueType font file opened at the pixel sizes and styles texts ask for. The default file is
// the system's CJK-capable font found when the build was configured, so that Chinese and Korean
// texts show their glyphs beside Latin ones.
class FontLibrary {
 public:
  static constexpr int kMaxPixelSize = 512;

  // The font the build found (a WenQuanYi Micro Hei collection).
  static const char* DefaultFile();

  explicit FontLibrary(std::string file = DefaultFile());
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font at a pixel size (clamped to 1..kMaxPixelSize) and style; null when the file cannot
  // be opened (logged once).
  TTF_Font* Get(int pixelSize, bool bold = false, bool italic = false);
  const std::string& file() const { return file_; }

 private:
  std::string file_;
  bool ready_ = false;
  bool failed_ = false;
  std::map<std::tuple<int, bool, bool>, TtfFontPtr> fonts_;
};

}  // namespace engine
