/*
 * Turns a world's draw list into SDL calls in list order, so later items cover earlier ones. Draw
 * fills the background, then sends each item to the helper for its component type; canvases go to
 * the widget renderer, which needs no camera. The helpers convert world points to pixels through a
 * View built once per Draw call. Lines and trails first work out a width and colour per point,
 * then share DrawStrip, which builds their triangles in vertex and index buffers reused from strip
 * to strip.
 */
#include "engine/sdl/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/SpritePainter.h"
#include "engine/sdl/Tint.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// No material counts as not grey, so the plain colours are used.
bool IsGreyscale(const MaterialPtr& material) { return material && material->look() == Material::Look::Greyscale; }

}  // namespace

// Flips y between the two origins: on a screen 600 high, a point 100 above the bottom lands at y
// 500. The camera must not be null, which Draw ensures by skipping the callers of this when there
// is none.
SDL_FPoint SceneRenderer::View::ToPixels(Vec3 world) const {
  const Vec3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screenHeight - screen.y};
}

float SceneRenderer::View::pixelsPerUnit() const { return camera->pixelsPerUnit(); }

void SceneRenderer::Draw(const World& world) {
  SDL_Renderer* renderer = context_->renderer();
  const Camera* camera = Camera::Main(world);
  const SDL_Color background = ToSdlColor(camera ? camera->backgroundColor() : Color::Black());
  // Without blending the fill replaces whatever the last frame left, and the alpha is fixed at 255
  // whatever the camera's colour says.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
  SDL_RenderFillRect(renderer, nullptr);  // the viewport only, where a clear would take the whole window

  const View view{camera, static_cast<float>(world.screen().height)};
  for (const DrawItem& item : DrawList::Collect(world)) {
    // Canvases are tested before the camera check, so widgets still show when there is no main
    // camera.
    if (const auto* canvas = dynamic_cast<const Canvas*>(item.component)) {
      widgets_.Draw(*canvas, view.screenHeight);
      continue;
    }
    if (!camera) continue;  // the play field is seen through the main camera only
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.component)) {
      DrawSprite(view, *sprite);
    } else if (const auto* particles = dynamic_cast<const ParticleSystemRenderer*>(item.component)) {
      DrawParticles(view, *particles);
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(item.component)) {
      DrawLine(view, *line);
    } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(item.component)) {
      DrawTrail(view, *trail);
    }
  }
}

// The four corners go through the transform one by one, so rotation, uneven scale and mirroring
// all end up in the quad. They run around the rectangle from its local minimum corner (min-min,
// min-max, max-max, max-min); swapping two would cross its edges.
void SceneRenderer::DrawSprite(const View& view, const SpriteRenderer& renderer) {
  const Sprite& sprite = *renderer.sprite();
  const Transform& transform = renderer.transform();
  const auto [min, max] = renderer.localBounds();
  const std::array<SDL_FPoint, 4> corners{view.ToPixels(transform.TransformPoint({min.x, min.y, 0})),
                                          view.ToPixels(transform.TransformPoint({min.x, max.y, 0})),
                                          view.ToPixels(transform.TransformPoint({max.x, max.y, 0})),
                                          view.ToPixels(transform.TransformPoint({max.x, min.y, 0}))};
  const bool grey = IsGreyscale(renderer.material());
  SpritePainter(*context_).DrawAtlas(sprite.atlas, grey, {sprite.x, sprite.y, sprite.width, sprite.height},
                                     ScreenQuad::FromCorners(corners), renderer.flipX(), renderer.flipY(),
                                     grey ? GreyOf(renderer.color()) : renderer.color());
}

// Draws squares that are never rotated, one texture copy per particle. Without a sprite the whole
// soft dot texture is used, which is why the source rectangle is then passed as null.
void SceneRenderer::DrawParticles(const View& view, const ParticleSystemRenderer& renderer) {
  const ParticleSystem* system = renderer.system();
  if (!system) return;
  const bool grey = IsGreyscale(renderer.sharedMaterial());
  const Sprite* sprite = renderer.sprite().get();
  SDL_Texture* texture = sprite ? context_->textures().Atlas(sprite->atlas, grey) : context_->textures().SoftDot();
  if (!texture) return;
  SDL_Rect source{};
  if (sprite) source = {sprite->x, sprite->y, sprite->width, sprite->height};

  const Transform& transform = renderer.transform();
  const bool local = system->simulationSpace() == ParticleSystem::Space::Local;
  // Local particles grow and shrink with their object; world ones keep their own size.
  const float sizeScale = local ? std::fabs(transform.lossyScale().x) : 1.f;
  const float ppu = view.pixelsPerUnit();
  for (const Particle& particle : system->particles()) {
    const float size = particle.startSize * sizeScale * ppu;
    // Written as a negation so that a NaN size is skipped along with zero and negative ones.
    if (!(size > 0)) continue;
    // Only local particles pass through the transform; world ones already hold world positions and
    // would be moved twice.
    const SDL_FPoint at = view.ToPixels(local ? transform.TransformPoint(particle.position) : particle.position);
    const SDL_FRect target{at.x - size * 0.5f, at.y - size * 0.5f, size, size};
    const Color color = system->CurrentColor(particle);
    // The particles share one texture, so the tint has to be set again before each copy.
    ApplyTint(texture, grey ? GreyOf(color) : color);
    SDL_RenderCopyF(context_->renderer(), texture, sprite ? &source : nullptr, &target);
  }
}

void SceneRenderer::DrawLine(const View& view, const LineRenderer& line) {
  const auto& positions = line.positions();
  std::vector<Vec3> points;
  points.reserve(positions.size());
  for (const Vec3& p : positions) points.push_back(line.useWorldSpace() ? p : line.transform().TransformPoint(p));

  // Width and colour blend from start to end by the distance along the line.
  std::vector<float> along(points.size(), 0.f);
  // Running distance from the first point: segments of 3 and 1 give 0, 3, 4, and so t of 0, 0.75
  // and 1 below.
  for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Vec3::Distance(points[i - 1], points[i]);
  const float total = along.back();
  const bool grey = IsGreyscale(line.material());
  std::vector<float> widths;
  std::vector<Color> colors;
  for (size_t i = 0; i < points.size(); ++i) {
    // When all points coincide there is no length to divide by, so t is spread by index instead:
    // three points get 0, 0.5 and 1.
    const float t = total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(points.size() - 1);
    widths.push_back(line.startWidth() + (line.endWidth() - line.startWidth()) * t);
    const Color color = Color::Lerp(line.startColor(), line.endColor(), t);
    // The strip is drawn without a texture, so greyscale has to be applied to the vertex colours
    // themselves.
    colors.push_back(grey ? GreyOf(color) : color);
  }
  DrawStrip(view, points, widths, colors);
}

// Points are taken in index order and the object's own position is appended last, so the newest
// end of the ribbon is the back of the list.
void SceneRenderer::DrawTrail(const View& view, const TrailRenderer& trail) {
  std::vector<Vec3> points;
  std::vector<float> ages;
  for (int i = 0; i < trail.positionCount(); ++i) {
    points.push_back(trail.GetPosition(i));
    ages.push_back(trail.GetAge(i));
  }
  // The ribbon reaches the object itself, which may have moved less than a vertex distance.
  const Vec3 head = trail.transform().position();
  // A head closer than this to the last point would only add a segment with practically no length
  // or direction.
  if (trail.emitting() && Vec3::Distance(points.back(), head) > 1e-4f) {
    points.push_back(head);
    ages.push_back(0);
  }
  // Start (the newest point) to end (the oldest), by age over the trail's time.
  const bool grey = IsGreyscale(trail.material());
  const float life = trail.time();
  std::vector<float> widths;
  std::vector<Color> colors;
  for (size_t i = 0; i < points.size(); ++i) {
    // With a time of 2, a point aged 0.5 gets t 0.25, and the head, aged 0, gets the start values.
    // Without a positive time the index decides, reversed because the newest point is last: three
    // points get 1, 0.5 and 0.
    const float t = life > 0 ? std::clamp(ages[i] / life, 0.f, 1.f)
                             : 1 - static_cast<float>(i) / static_cast<float>(points.size() - 1);
    widths.push_back(trail.startWidth() + (trail.endWidth() - trail.startWidth()) * t);
    const Color color = Color::Lerp(trail.startColor(), trail.endColor(), t);
    colors.push_back(grey ? GreyOf(color) : color);
  }
  DrawStrip(view, points, widths, colors);
}

// The three lists run in parallel, one width and one colour per point. Each point becomes two
// vertices, half a width to either side, and each pair of neighbouring points is joined by two
// triangles.
void SceneRenderer::DrawStrip(const View& view, const std::vector<Vec3>& points, const std::vector<float>& widths,
                              const std::vector<Color>& colors) {
  const size_t count = points.size();
  if (count < 2) return;
  const float ppu = view.pixelsPerUnit();
  std::vector<SDL_FPoint> pixels;
  pixels.reserve(count);
  for (const Vec3& p : points) pixels.push_back(view.ToPixels(p));

  vertices_.clear();
  indices_.clear();
  for (size_t i = 0; i < count; ++i) {
    // The side direction at a point is across the mean of its two segments' directions.
    const SDL_FPoint from = pixels[i == 0 ? 0 : i - 1], to = pixels[i + 1 == count ? i : i + 1];
    Vec2 along = Vec2{to.x - from.x, to.y - from.y}.Normalized();
    // A line that doubles back onto the same spot has no mean direction; a horizontal one keeps
    // the strip from shrinking to nothing there.
    if (along == Vec2{}) along = {1, 0};
    // Half the width in pixels, at a right angle to the line: width 0.2 at 100 pixels per unit
    // moves each vertex 10 pixels out.
    const Vec2 side = Vec2{-along.y, along.x} * (widths[i] * ppu * 0.5f);
    const SDL_Color color = ToSdlColor(colors[i]);
    // Whole pixels: the software rasteriser leaves hairline seams between triangles that meet
    // on a fractional edge.
    vertices_.push_back({{std::round(pixels[i].x + side.x), std::round(pixels[i].y + side.y)}, color, {0, 0}});
    vertices_.push_back({{std::round(pixels[i].x - side.x), std::round(pixels[i].y - side.y)}, color, {0, 0}});
    if (i + 1 < count) {
      // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 2, 3, 4 and 3, 5, 4,
      // which share the edge 3-4.
      const int a = static_cast<int>(2 * i);
      indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
  }
  // Geometry without a texture follows the renderer's draw blend mode, which Draw set to none for
  // the background; transparent colours would otherwise overwrite what is behind them.
  SDL_SetRenderDrawBlendMode(context_->renderer(), SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(context_->renderer(), nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
