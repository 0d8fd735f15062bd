/*
 * Text runs are rendered to textures and kept in a list ordered by use, with a hash index into it.
 * Get moves a known run to the front or renders a new one there, then drops the back entry if the
 * list has grown too long. The index keys are views into strings held by the list nodes, which
 * stay put when spliced.
 */
#include "engine/sdl/TextCache.h"

#include "engine/sdl/FontLibrary.h"

#include <algorithm>

namespace engine {

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t capacity)
    : renderer_(renderer), fonts_(&fonts), capacity_(std::max<size_t>(1, capacity)) {}

TextCache::Run TextCache::Get(std::string_view text, int pixelSize, SDL_Color color, bool bold, bool italic) {
  if (text.empty() || color.a == 0) return {};
  std::string key;
  key.reserve(text.size() + 16);
  key += std::to_string(pixelSize);
  key += bold ? 'b' : '-';
  key += italic ? 'i' : '-';
  // Raw colour bytes have a fixed length, so the text after them cannot be confused with the
  // prefix.
  key.append(
      {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b), static_cast<char>(color.a)});
  key += '|';
  key += text;
  if (auto found = index_.find(key); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
  } else {
    // A failed render is stored too, with a null texture, so it is not retried until evicted.
    entries_.push_front(Render(std::move(key), text, pixelSize, color, bold, italic));
    index_.emplace(entries_.front().key, entries_.begin());
    if (entries_.size() > capacity_) {
      // The index entry goes first, since its key views the string that pop_back destroys.
      index_.erase(entries_.back().key);
      entries_.pop_back();
    }
  }
  const Entry& entry = entries_.front();
  return {entry.texture.get(), entry.width, entry.height};
}

TextCache::Entry TextCache::Render(std::string key, std::string_view text, int pixelSize, SDL_Color color, bool bold,
                                   bool italic) const {
  Entry entry{std::move(key), nullptr, 0, 0};
  TTF_Font* font = fonts_->Get(pixelSize, bold, italic);
  if (!font) return entry;
  // A string_view need not end in a null, which SDL_ttf's C string does.
  const std::string utf8(text);
  SdlSurfacePtr surface(TTF_RenderUTF8_Blended(font, utf8.c_str(), color));
  if (!surface) return entry;
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (entry.texture) {
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.width = surface->w;
    entry.height = surface->h;
  }
  return entry;
}

}  // namespace engine
