#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/StrokeStyle.h"

#include <vector>

namespace engine {

class ComponentRegistry;

// A polyline through its positions (world points, or local to the object without
// `useWorldSpace`), its width and colour blending from start to end along it.
// Template fields: "positions", "useWorldSpace", "startColor", "endColor", "startWidth",
// "endWidth", "sortingOrder", "material".
class LineRenderer : public Component, public Drawable, public StrokeStyle {
 public:
  static void Register(ComponentRegistry& registry);

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with points at the origin or drops points from the end; negative counts read as 0.
  void SetPositionCount(int count);
  // Out-of-range indices are logged and ignored (reads give the origin).
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  const std::vector<Vec3>& positions() const { return positions_; }
  void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }

  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  const MaterialPtr& material() const { return material_; }
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

  bool IsDrawn() const override { return positions_.size() >= 2; }

 private:
  std::vector<Vec3> positions_;
  bool useWorldSpace_ = true;
  int sortingOrder_ = 0;
  MaterialPtr material_;
};

}  // namespace engine
