/*
 * Pairs a memory surface with a software renderer that draws straight into it, so pixels can be
 * read back or saved without a copy. If creation fails, reads give transparent black and saving
 * returns false.
 */
#include "engine/sdl/OffscreenTarget.h"

#include "engine/core/Log.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(
          SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888)) {
  // The renderer borrows the surface; surface_ is declared first and therefore outlives it.
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) log::Error("offscreen renderer unavailable: {}", SDL_GetError());
}

Color OffscreenTarget::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
  // Pitch counts bytes, so the row is found on a byte pointer before the cast to pixels.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
  const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
  return Color::FromBytes(static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                          static_cast<int>(p & 0xff), static_cast<int>(p >> 24));
}

bool OffscreenTarget::SavePng(const std::string& file) const {
  if (surface_ && IMG_SavePNG(surface_.get(), file.c_str()) == 0) return true;
  log::Error("screenshot not written: {} ({})", file, SDL_GetError());
  return false;
}

}  // namespace engine
