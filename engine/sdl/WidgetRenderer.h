#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

#include <SDL2/SDL.h>

#include <array>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Image;
class RawImage;
class RenderContext;
class Text;
class Transform;

// Draws the widgets of one canvas, those whose nearest canvas it is, in hierarchy order (a
// nested canvas is an item of the draw list of its own). Canvas groups multiply their alpha
// into everything below them and masks clip it to their rectangles.
//
// Images stretch their sprite over their rectangle (or fill it with their colour without one);
// filled images show the part their fill amount leaves: linear fills as a clipped sprite, radial
// fills as a fan of textured triangles (SDL_RenderGeometry). Raw images repeat their texture
// through their texture rectangle, so a moving rectangle scrolls it. Texts draw their laid-out
// lines run by run through the text-run cache.
class WidgetRenderer {
 public:
  explicit WidgetRenderer(RenderContext& context) : context_(&context) {}

  // `screenHeight`: the screen's height in pixels, to turn the engine's bottom-up screen points
  // into SDL's top-down ones.
  void Draw(const Canvas& canvas, float screenHeight);

 private:
  struct Scope {
    float alpha = 1;
    std::optional<SDL_Rect> clip;  // none: unclipped
  };

  void Visit(const GameObject& object, Scope scope);
  void DrawGraphic(const Graphic& graphic, float alpha);
  void DrawImage(const Image& image, Color color, bool grey);
  void DrawFill(const Image& image, const Rect& rect, Color color, bool grey);
  void DrawRawImage(const RawImage& image, Color color, bool grey);
  void DrawText(const Text& text, Color tint, float alpha);
  // A plain rectangle of colour over a screen quad's corners.
  void FillCorners(const std::array<SDL_FPoint, 4>& corners, Color color);

  // A point of a widget's local space in SDL pixels.
  SDL_FPoint ToPixels(const Transform& transform, Vec2 local) const;
  std::array<SDL_FPoint, 4> CornersOf(const Transform& transform, const Rect& rect) const;
  // The screen rectangle (whole pixels) covering a widget's rectangle.
  SDL_Rect Bounds(const Transform& transform, const Rect& rect) const;
  void ApplyClip(const std::optional<SDL_Rect>& clip);

  RenderContext* context_;
  const Canvas* canvas_ = nullptr;
  float screenHeight_ = 0;
  std::optional<SDL_Rect> appliedClip_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
