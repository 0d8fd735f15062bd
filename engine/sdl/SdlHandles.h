#pragma once

#include "engine/core/Math.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <memory>

namespace engine {

// Owning handles of SDL objects, freed by SDL's own destroy calls.
struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TtfFontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// A channel of 0..1 as a byte; out-of-range and NaN values are clamped (NaN to 0).
inline Uint8 ToByte(float v) { return static_cast<Uint8>(!(v > 0) ? 0 : v >= 1 ? 255 : v * 255.f + 0.5f); }
inline SDL_Color ToSdlColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace engine
