#pragma once

#include "engine/sdl/SdlHandles.h"

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class FontLibrary;

// Rendered text runs as textures, so that a text that stays the same frame after frame is
// rasterised once. A run is rendered in its colour and alpha, so that drawing it is a plain copy:
// SDL's software renderer blends colour-modulated copies several times slower. The least
// recently used entries go once `capacity` is passed.
class TextCache {
 public:
  struct Run {
    SDL_Texture* texture = nullptr;  // null for an empty run or when the font is missing
    int width = 0, height = 0;       // pixels
  };

  TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t capacity = 512);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The run in UTF-8 at a pixel size and colour; valid until the next call.
  Run Get(std::string_view text, int pixelSize, SDL_Color color, bool bold = false, bool italic = false);

  size_t size() const { return entries_.size(); }
  size_t capacity() const { return capacity_; }

 private:
  struct Entry {
    std::string key;
    SdlTexturePtr texture;
    int width = 0, height = 0;
  };

  Entry Render(std::string key, std::string_view text, int pixelSize, SDL_Color color, bool bold, bool italic) const;

  SDL_Renderer* renderer_;
  FontLibrary* fonts_;
  size_t capacity_;
  std::list<Entry> entries_;                                                // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;  // views of the entries' keys
};

}  // namespace engine
