/*
 * Records where an object has been as a queue of timed points. Points are added at the back and
 * expire from the front, so the queue stays ordered by age, which lets LateUpdate stop at the
 * first point still young enough. The getters answer an out-of-range index with a default value.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderFieldCodecs.h"

namespace engine {

void TrailRenderer::Register(ComponentRegistry& registry) {
  auto type = registry.Register<TrailRenderer>("TrailRenderer");
  StrokeStyle::AddFields(type)
      .Field("time", &TrailRenderer::time_)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance_)
      .Field("emitting", &TrailRenderer::emitting_)
      .Field("sortingOrder", &TrailRenderer::sortingOrder_)
      .Field("material", &TrailRenderer::material_);
}

Vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return (*points_)[static_cast<size_t>(index)].position;
}

float TrailRenderer::GetAge(int index) const {
  if (index < 0 || index >= positionCount()) return 0;
  return static_cast<float>(world().time().time - (*points_)[static_cast<size_t>(index)].born);
}

void TrailRenderer::LateUpdate() {
  const double now = world().time().time;
  auto& points = *points_;
  while (!points.empty() && now - points.front().born > time_) points.pop_front();
  // Expiry above runs even when not emitting, so a stopped trail fades out rather than freezing.
  if (!emitting_) return;
  const Vec3 here = transform().position();
  if (points.empty() || Vec3::Distance(points.back().position, here) >= minVertexDistance_) {
    points.push_back({here, now});
  }
}

}  // namespace engine
