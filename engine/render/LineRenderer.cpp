/*
 * Registers a line's template fields and guards access to its points, so a bad index never reaches
 * the vector.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/RenderFieldCodecs.h"

#include <algorithm>

namespace engine {

void LineRenderer::Register(ComponentRegistry& registry) {
  auto type = registry.Register<LineRenderer>("LineRenderer");
  // StrokeStyle adds its own fields first and hands back the type, so the chain goes on with the
  // line's fields.
  StrokeStyle::AddFields(type)
      .Field("positions", &LineRenderer::positions_)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace_)
      .Field("sortingOrder", &LineRenderer::sortingOrder_)
      .Field("material", &LineRenderer::material_);
}

// The count is clamped before the cast, since a negative int would turn into a huge size_t.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) {
    log::Warn("line '{}': position index {} out of range (count {})", gameObject().name(), index, positionCount());
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<size_t>(index)];
}

}  // namespace engine
