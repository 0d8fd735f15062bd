#pragma once

#include "engine/core/Math.h"
#include "engine/sdl/WidgetRenderer.h"

#include <vector>

#include <SDL2/SDL.h>

namespace engine {

class Camera;
class LineRenderer;
class ParticleSystemRenderer;
class RenderContext;
class SpriteRenderer;
class TrailRenderer;
class World;

// Draws a world's scene as the player sees it: the main camera's background, then every item of
// the draw list back to front, sprite layers and canvas layers interleaved by sorting order. The
// renderer's output (or viewport) must be the world's screen size: world positions go through the
// main camera to screen pixels, which SDL counts from the top-left where the engine counts from
// the bottom-left.
//
// Sprites are drawn over the screen quad their transform gives them (SpritePainter.h); particles
// are copies of their sprite (or a soft dot); lines and trails are triangle strips with colours
// per vertex (SDL_RenderGeometry).
class SceneRenderer {
 public:
  explicit SceneRenderer(RenderContext& context) : context_(&context), widgets_(context) {}

  // Clears to the camera's background and draws the scene's items, canvases with their widgets
  // (WidgetRenderer.h) in their places among them. Without a main camera the background is black
  // and only the widgets show.
  void Draw(const World& world);

 private:
  struct View {
    const Camera* camera = nullptr;
    float screenHeight = 0;
    // A world point in SDL pixels (y down).
    SDL_FPoint ToPixels(Vec3 world) const;
    float pixelsPerUnit() const;
  };

  void DrawSprite(const View& view, const SpriteRenderer& sprite);
  void DrawParticles(const View& view, const ParticleSystemRenderer& particles);
  void DrawLine(const View& view, const LineRenderer& line);
  void DrawTrail(const View& view, const TrailRenderer& trail);
  // A polyline of world points as a strip of per-point widths (world units) and colours.
  void DrawStrip(const View& view, const std::vector<Vec3>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors);

  RenderContext* context_;
  WidgetRenderer widgets_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
