/*
 * Paints the desktop ad over the finished frame and answers whether a point lies on its skip
 * control. It keeps no state: sizes follow from the screen width, and the overlay passed in gives
 * visibility, placement and time left. Draw and HitsSkip both take the control's rectangle from
 * SkipControl, so the drawn control and the area that reacts stay the same.
 */
#include "engine/sdl/AdsOverlayView.h"

#include "engine/sdl/RenderContext.h"
#include "engine/sdl/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Sizes are laid out for a 1080-pixel-wide screen and scaled to the real one.
float UnitOf(int screenWidth) { return std::max(1, screenWidth) / 1080.f; }

// Centres the text on the point. Rounding the corner to whole pixels lets the cached texture be
// copied one to one, without resampling blur.
void DrawLabel(RenderContext& context, const std::string& text, int pixelSize, SDL_FPoint center, Color color) {
  const TextCache::Run run = context.texts().Get(text, pixelSize, ToSdlColor(color), true);
  if (!run.texture) return;
  const SDL_FRect target{std::round(center.x - run.width * 0.5f), std::round(center.y - run.height * 0.5f),
                         static_cast<float>(run.width), static_cast<float>(run.height)};
  SDL_RenderCopyF(context.renderer(), run.texture, nullptr, &target);
}

}  // namespace

// Anchored to the right edge: on a 540-pixel-wide screen the unit is 0.5, which gives x 390, y 30
// and a size of 125 x 50.
SDL_FRect AdsOverlayView::SkipControl(int screenWidth, int) {
  const float unit = UnitOf(screenWidth);
  return {screenWidth - 300 * unit, 60 * unit, 250 * unit, 100 * unit};
}

bool AdsOverlayView::HitsSkip(SDL_FPoint pixel, int screenWidth, int screenHeight) {
  const SDL_FRect skip = SkipControl(screenWidth, screenHeight);
  // Half-open on both axes: with x 390 and width 125, 390 hits and 515 misses.
  return pixel.x >= skip.x && pixel.x < skip.x + skip.w && pixel.y >= skip.y && pixel.y < skip.y + skip.h;
}

void AdsOverlayView::Draw(RenderContext& context, const DesktopAds::Overlay& overlay, int screenWidth,
                          int screenHeight) {
  if (!overlay.visible) return;
  const float unit = UnitOf(screenWidth);
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  Shapes shapes(context.renderer());
  shapes.FillRect({0, 0, w, h}, Color::FromBytes(12, 18, 40, 235));

  const SDL_FRect card{w * 0.5f - 420 * unit, h * 0.5f - 330 * unit, 840 * unit, 660 * unit};
  shapes.FillRoundedRect(card, 48 * unit, Color::FromBytes(255, 255, 255, 255));
  shapes.FillRoundedRect({card.x, card.y, card.w, 200 * unit}, 48 * unit, Color::FromBytes(255, 176, 32));
  // Squares off the header's lower corners: their rounding begins at 152 units (200 - 48), inside
  // this strip from 120 to 200, so only the card's top looks rounded.
  shapes.FillRect({card.x, card.y + 120 * unit, card.w, 80 * unit}, Color::FromBytes(255, 176, 32));
  DrawLabel(context, "AD", static_cast<int>(110 * unit), {w * 0.5f, card.y + 100 * unit}, Color::White());
  DrawLabel(context, overlay.placement, static_cast<int>(44 * unit), {w * 0.5f, card.y + 260 * unit},
            Color::FromBytes(70, 80, 110));

  const SDL_FPoint ring{w * 0.5f, card.y + 460 * unit};
  shapes.FillCircle(ring, 120 * unit, Color::FromBytes(236, 241, 250));
  // The arc gets the share of the video still to run, 0.5 at half time.
  shapes.StrokeArc(ring, 120 * unit, 18 * unit, overlay.secondsLeft / DesktopAds::kVideoSeconds,
                   Color::FromBytes(50, 150, 255));
  DrawLabel(context, std::to_string(overlay.countdown), static_cast<int>(110 * unit), ring,
            Color::FromBytes(40, 60, 110));

  const SDL_FRect skip = SkipControl(screenWidth, screenHeight);
  shapes.FillRoundedRect(skip, skip.h * 0.5f, Color::FromBytes(255, 255, 255, 60));
  DrawLabel(context, "Skip  >>", static_cast<int>(44 * unit), {skip.x + skip.w * 0.5f, skip.y + skip.h * 0.5f},
            Color::White());
}

}  // namespace engine
