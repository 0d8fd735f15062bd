#pragma once

#include "engine/platform/DesktopAds.h"

#include <SDL2/SDL.h>

namespace engine {

class RenderContext;

// How the desktop's stand-in video ad looks over the game: a dim full-screen card with the
// placement, a countdown ring with the seconds left, and a skip control in the upper-right
// corner. Pixels are SDL's (from the top-left) on a screen of the given size.
class AdsOverlayView {
 public:
  static SDL_FRect SkipControl(int screenWidth, int screenHeight);
  static bool HitsSkip(SDL_FPoint pixel, int screenWidth, int screenHeight);
  static void Draw(RenderContext& context, const DesktopAds::Overlay& overlay, int screenWidth, int screenHeight);
};

}  // namespace engine
