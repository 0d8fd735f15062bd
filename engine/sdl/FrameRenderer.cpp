/*
 * Draws the scene and then the ad overlay, either into a given context or into a temporary
 * offscreen one that is saved as a PNG.
 */
#include "engine/sdl/FrameRenderer.h"

#include "engine/core/World.h"
#include "engine/platform/DesktopAds.h"
#include "engine/sdl/AdsOverlayView.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/RenderContext.h"

namespace engine {

void FrameRenderer::Draw(const World& world, const DesktopAds* ads) {
  scene_.Draw(world);
  if (ads) AdsOverlayView::Draw(*context_, ads->overlay(), world.screen().width, world.screen().height);
}

bool FrameRenderer::SaveScreenshot(const World& world, const std::string& file, const DesktopAds* ads) {
  OffscreenTarget target(world.screen().width, world.screen().height);
  if (!target.renderer()) return false;
  // Locals are destroyed in reverse order, so the context goes before the fonts and the renderer
  // it was given.
  FontLibrary fonts;
  RenderContext context(target.renderer(), fonts);
  FrameRenderer(context).Draw(world, ads);
  return target.SavePng(file);
}

}  // namespace engine
