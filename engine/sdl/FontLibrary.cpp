/*
 * Opens one font file on demand, once for each size and style, and lends the fonts out while
 * keeping ownership.
 */
#include "engine/sdl/FontLibrary.h"
#include "BuildPaths.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

const char* FontLibrary::DefaultFile() { return QUELLMARK_CJK_FONT; }

FontLibrary::FontLibrary(std::string file) : file_(std::move(file)) {
  ready_ = TTF_Init() == 0;
  if (!ready_) log::Error("font engine failed to start: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must close before TTF_Quit, yet members are destroyed only after this body, so the map
  // is emptied by hand.
  fonts_.clear();
  if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, bool italic) {
  if (!ready_ || failed_) return nullptr;
  // Clamping before the lookup makes sizes 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto& slot = fonts_[{pixelSize, bold, italic}];
  if (!slot) {
    // Index 0 of the collection is the proportional face.
    slot.reset(TTF_OpenFontIndex(file_.c_str(), pixelSize, 0));
    if (!slot) {
      log::Error("font not readable: {} ({})", file_, TTF_GetError());
      // One failure ends all later lookups, so the file is not tried again every frame.
      failed_ = true;
      fonts_.clear();
      return nullptr;
    }
    TTF_SetFontStyle(slot.get(), (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontHinting(slot.get(), TTF_HINTING_LIGHT);
  }
  return slot.get();
}

}  // namespace engine
