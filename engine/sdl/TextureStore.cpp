/*
 * Image files are loaded on first request and kept either as SDL textures or as CPU pixels, each
 * in colour or grey. An atlas path is resolved to a file by AtlasFile, the file to its Entry by
 * EntryOf, and an empty slot there is filled from LoadPixels. The slots of an Entry share one
 * failed flag: after a failure in any of them, later requests for that file return null without
 * another load or log line.
 */
#include "engine/sdl/TextureStore.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

const std::string& TextureStore::AtlasFile(std::string_view atlasPath) {
  auto found = atlasFiles_.find(atlasPath);
  if (found == atlasFiles_.end()) {
    const auto file = Resources::Locate(atlasPath, {".png"});
    if (!file) log::Error("atlas texture not found: {}", atlasPath);
    // A miss is stored as an empty string, so the search and its log line happen once per path.
    // The returned reference survives later insertions, because unordered_map does not move its
    // elements when it grows.
    found = atlasFiles_.emplace(std::string(atlasPath), file.value_or("")).first;
  }
  return found->second;
}

TextureStore::Entry& TextureStore::EntryOf(const std::string& file) {
  auto found = files_.find(file);
  if (found == files_.end()) found = files_.emplace(file, Entry{}).first;
  return found->second;
}

SDL_Texture* TextureStore::Atlas(std::string_view atlasPath, bool greyscale) {
  const std::string& file = AtlasFile(atlasPath);
  return file.empty() ? nullptr : File(file, greyscale);
}

const MipChain* TextureStore::AtlasPixels(std::string_view atlasPath, bool greyscale) {
  const std::string& file = AtlasFile(atlasPath);
  return file.empty() ? nullptr : FilePixels(file, greyscale);
}

const MipChain* TextureStore::FilePixels(const std::string& file, bool greyscale) {
  Entry& entry = EntryOf(file);
  if (entry.failed) return nullptr;
  auto& slot = greyscale ? entry.greyPixels : entry.normalPixels;
  if (!slot) {
    SdlSurfacePtr pixels = LoadPixels(file, greyscale);
    if (!pixels) {
      log::Error("texture unreadable: {} ({})", file, SDL_GetError());
      entry.failed = true;
      return nullptr;
    }
    slot = std::make_unique<MipChain>(*pixels);
  }
  return slot.get();
}

SDL_Texture* TextureStore::File(const std::string& file, bool greyscale) {
  Entry& entry = EntryOf(file);
  if (entry.failed) return nullptr;
  SdlTexturePtr& slot = greyscale ? entry.grey : entry.normal;
  if (!slot) {
    SdlSurfacePtr pixels = LoadPixels(file, greyscale);
    if (pixels) slot = Upload(*pixels);
    if (!slot) {
      log::Error("texture unreadable: {} ({})", file, SDL_GetError());
      entry.failed = true;
    }
  }
  return slot.get();
}

SdlSurfacePtr TextureStore::LoadPixels(const std::string& file, bool greyscale) {
  SdlSurfacePtr loaded(IMG_Load(file.c_str()));
  if (!loaded) return nullptr;
  // One fixed format lets Greyscale pick channels by shifting, whatever the file held.
  SdlSurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (argb && greyscale) Greyscale(*argb);
  return argb;
}

SdlTexturePtr TextureStore::Upload(SDL_Surface& surface) const {
  SdlTexturePtr texture(SDL_CreateTextureFromSurface(renderer_, &surface));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Sprites are drawn well below their atlas size on a phone-sized window: filter them.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture;
}

void TextureStore::Greyscale(SDL_Surface& argb) {
  // SDL requires some surfaces, such as RLE-encoded ones, to be locked before their pixels are
  // touched.
  if (SDL_MUSTLOCK(&argb)) SDL_LockSurface(&argb);
  auto* rows = static_cast<Uint8*>(argb.pixels);
  for (int y = 0; y < argb.h; ++y) {
    // Rows are pitch bytes apart, which may be more than the width times four.
    auto* pixel = reinterpret_cast<Uint32*>(rows + static_cast<ptrdiff_t>(y) * argb.pitch);
    for (int x = 0; x < argb.w; ++x) {
      const Uint32 p = pixel[x];
      const Uint32 r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      // The weights add up to 1000 and the 500 rounds to nearest: white stays 255, pure red
      // becomes 76. The result cannot pass 255, so it never spills into the next channel.
      const Uint32 luma = (299 * r + 587 * g + 114 * b + 500) / 1000;
      pixel[x] = (p & 0xff000000u) | luma << 16 | luma << 8 | luma;
    }
  }
  if (SDL_MUSTLOCK(&argb)) SDL_UnlockSurface(&argb);
}

SDL_Texture* TextureStore::SoftDot() {
  // If creation failed, softDot_ is still null and the next call tries again.
  if (softDot_) return softDot_.get();
  constexpr int kSize = 64;
  SdlSurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!dot) return nullptr;
  auto* rows = static_cast<Uint8*>(dot->pixels);
  for (int y = 0; y < kSize; ++y) {
    auto* pixel = reinterpret_cast<Uint32*>(rows + static_cast<ptrdiff_t>(y) * dot->pitch);
    for (int x = 0; x < kSize; ++x) {
      // Pixel centres are mapped to -1..1, from -0.984 at x = 0 to 0.984 at x = 63, which keeps
      // the dot symmetric.
      const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
      const float edge = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
      // Solid in the middle, softening over the outer half.
      const float alpha = std::min(1.f, edge * 2);
      // Squaring eases the fade: three quarters of the way out edge is 0.25, alpha 0.5 and the
      // stored value 64. Clear pixels are white as well, so linear filtering does not darken the
      // rim.
      pixel[x] = static_cast<Uint32>(alpha * alpha * 255.f + 0.5f) << 24 | 0x00ffffffu;
    }
  }
  softDot_ = Upload(*dot);
  return softDot_.get();
}

}  // namespace engine
