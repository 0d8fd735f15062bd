#pragma once

#include "engine/core/Math.h"

#include <SDL2/SDL.h>

#include <array>
#include <string_view>

namespace engine {

class MipChain;
class RenderContext;

// A rectangle on the screen in SDL pixels, possibly turned or mirrored: its centre, its size, the
// angle (degrees, clockwise on the screen) of its lower edge from lower-left to lower-right, and
// whether its corners go the other way round.
struct ScreenQuad {
  SDL_FPoint centre{};
  float width = 0, height = 0;
  float angle = 0;
  bool mirrored = false;

  // From the corners lower-left, upper-left, upper-right, lower-right.
  static ScreenQuad FromCorners(const std::array<SDL_FPoint, 4>& corners);
};

// Draws part of a picture stretched over a screen quad, tinted, for sprites and widget images
// alike: on the software renderer through prepared pictures (PreparedSprites.h), on any other as
// a straight SDL copy.
class SpritePainter {
 public:
  explicit SpritePainter(RenderContext& context) : context_(&context) {}

  // The `source` pixels of an atlas's texture (or its grey copy), flipped inside the quad.
  void DrawAtlas(std::string_view atlas, bool grey, const SDL_Rect& source, const ScreenQuad& quad, bool flipX,
                 bool flipY, Color tint);
  // The same from pictures already at hand: the texture for straight copies, its pixels for
  // prepared ones.
  void Draw(SDL_Texture* texture, const MipChain* pixels, const SDL_Rect& source, const ScreenQuad& quad, bool flipX,
            bool flipY, Color tint);

 private:
  RenderContext* context_;
};

}  // namespace engine
