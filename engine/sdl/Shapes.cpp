/*
 * Flat-coloured shapes are turned into triangles on the CPU and sent to SDL with one
 * SDL_RenderGeometry call per shape, while plain rectangles use SDL's own fill. Rounded rectangles
 * and circles first walk their outline into a local point list and hand it to FillFan; the arc
 * builds its own band of triangles. Both routes share vertices_ and indices_ as scratch space:
 * each clears them, fills them and submits them before returning, so no geometry carries over from
 * one shape to the next.
 */
#include "engine/sdl/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Enough segments that a curve looks round at its size.
int SegmentsFor(float radius, float turns) {
  // A whole turn is about 6.28 radii long, so 0.75 segments per pixel of radius makes edges of
  // roughly 8 pixels. Radius 40 gives 30 segments for a full turn and 8 for a quarter (7.5 rounded
  // up); a full circle reaches the cap of 96 at radius 128.
  return std::clamp(static_cast<int>(std::ceil(radius * turns * 0.75f)), 4, 96);
}

// Whole pixels: the software rasteriser leaves hairline seams between triangles that meet on a
// fractional edge.
SDL_FPoint Snap(SDL_FPoint p) { return {std::round(p.x), std::round(p.y)}; }

}  // namespace

void Shapes::FillRect(const SDL_FRect& rect, Color color) {
  const SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &rect);
}

void Shapes::FillRoundedRect(const SDL_FRect& rect, float radius, Color color) {
  // Beyond half the shorter side the corner arcs would overlap: a 100 by 20 rectangle asked for
  // radius 30 gets 10, and its short ends become half circles.
  radius = std::clamp(radius, 0.f, std::min(rect.w, rect.h) * 0.5f);
  if (radius < 1) {
    FillRect(rect, color);
    return;
  }
  std::vector<SDL_FPoint> outline;
  const int segments = SegmentsFor(radius, 0.25f);
  // Corner centres clockwise from the top-left (y down), each sweeping its quarter.
  const SDL_FPoint centres[4] = {{rect.x + radius, rect.y + radius},
                                 {rect.x + rect.w - radius, rect.y + radius},
                                 {rect.x + rect.w - radius, rect.y + rect.h - radius},
                                 {rect.x + radius, rect.y + rect.h - radius}};
  for (int corner = 0; corner < 4; ++corner) {
    // Corner 0 starts at pi, pointing left, and with y down a growing angle turns clockwise, so it
    // ends pointing up, where corner 1 begins.
    const float start = kPi + corner * kPi * 0.5f;
    // Both ends of each quarter are included; the straight sides are simply the joins between one
    // corner's last point and the next corner's first.
    for (int i = 0; i <= segments; ++i) {
      const float angle = start + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(segments);
      outline.push_back({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
    }
  }
  FillFan(outline, color);
}

void Shapes::FillCircle(SDL_FPoint center, float radius, Color color) {
  // Written as a negation so that a NaN radius is rejected too.
  if (!(radius > 0)) return;
  std::vector<SDL_FPoint> outline;
  const int segments = SegmentsFor(radius, 1);
  // Stops before the full turn, which would repeat the first point; the fan's last triangle closes
  // the circle.
  for (int i = 0; i < segments; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    outline.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
  }
  FillFan(outline, color);
}

void Shapes::StrokeArc(SDL_FPoint center, float radius, float width, float fraction, Color color) {
  fraction = std::clamp(fraction, 0.f, 1.f);
  if (!(radius > 0) || !(width > 0) || fraction <= 0) return;
  // The segment count shrinks with the fraction, so edges keep their length: radius 40 over a
  // quarter turn takes 8 of the full circle's 30.
  const int segments = std::max(1, static_cast<int>(std::ceil(SegmentsFor(radius, 1) * fraction)));
  const SDL_Color c = ToSdlColor(color);
  vertices_.clear();
  indices_.clear();
  // A width of the radius or more puts the inner edge at the centre, which gives a pie slice.
  const float inner = std::max(0.f, radius - width);
  for (int i = 0; i <= segments; ++i) {
    const float angle = -kPi * 0.5f + 2 * kPi * fraction * static_cast<float>(i) / static_cast<float>(segments);
    const float cs = std::cos(angle), sn = std::sin(angle);
    vertices_.push_back({Snap({center.x + radius * cs, center.y + radius * sn}), c, {0, 0}});
    vertices_.push_back({Snap({center.x + inner * cs, center.y + inner * sn}), c, {0, 0}});
    if (i < segments) {
      const int a = 2 * i;
      // Step i adds its outer vertex at 2i and its inner one at 2i + 1. The piece up to the next
      // step is two triangles sharing the edge a + 1, a + 2; the last step has no next one and
      // adds none.
      indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void Shapes::FillFan(const std::vector<SDL_FPoint>& points, Color color) {
  if (points.size() < 3) return;
  const SDL_Color c = ToSdlColor(color);
  vertices_.clear();
  indices_.clear();
  for (const SDL_FPoint& p : points) vertices_.push_back({Snap(p), c, {0, 0}});
  // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace engine
