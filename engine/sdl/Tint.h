#pragma once

#include "engine/core/Math.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {

// The colour a greyscale draw is tinted with: the tint's own luma, so that a coloured tint on a
// greyed sprite stays grey.
inline Color GreyOf(Color color) {
  const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return {luma, luma, luma, color.a};
}

// Colour and alpha modulation of a texture for its next copy.
inline void ApplyTint(SDL_Texture* texture, Color color) {
  const SDL_Color c = ToSdlColor(color);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace engine
