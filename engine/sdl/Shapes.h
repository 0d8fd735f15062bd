#pragma once

#include "engine/core/Math.h"
#include "engine/sdl/SdlHandles.h"

#include <vector>

namespace engine {

// Flat shapes in SDL pixels, blended, built from triangles (SDL_RenderGeometry).
class Shapes {
 public:
  explicit Shapes(SDL_Renderer* renderer) : renderer_(renderer) {}

  void FillRect(const SDL_FRect& rect, Color color);
  // Corners rounded by `radius` (at most half the shorter side).
  void FillRoundedRect(const SDL_FRect& rect, float radius, Color color);
  void FillCircle(SDL_FPoint center, float radius, Color color);
  // A ring `width` thick inside `radius`, drawn over `fraction` (0..1) of a turn clockwise from
  // the top.
  void StrokeArc(SDL_FPoint center, float radius, float width, float fraction, Color color);

 private:
  // A convex polygon as a fan around its first point.
  void FillFan(const std::vector<SDL_FPoint>& points, Color color);

  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
