#pragma once

#include "engine/sdl/SceneRenderer.h"

#include <string>

namespace engine {

class DesktopAds;
class RenderContext;
class World;

// One picture of the game at the world's screen size: the scene and its widgets, and over them
// the desktop's video ad while one shows.
class FrameRenderer {
 public:
  explicit FrameRenderer(RenderContext& context) : context_(&context), scene_(context) {}

  void Draw(const World& world, const DesktopAds* ads = nullptr);

  // Draws one frame offscreen (SDL's software renderer, no display needed) and writes it as a
  // PNG; false (logged) when it cannot be written.
  static bool SaveScreenshot(const World& world, const std::string& file, const DesktopAds* ads = nullptr);

 private:
  RenderContext* context_;
  SceneRenderer scene_;
};

}  // namespace engine
