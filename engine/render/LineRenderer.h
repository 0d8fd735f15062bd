#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

#include <vector>

namespace engine {

class ComponentRegistry;

// A polyline through its positions (world points, or local to the object without
// `useWorldSpace`), its width and colour blending from start to end along it.
// Template fields: "positions", "useWorldSpace", "startColor", "endColor", "startWidth",
// "endWidth", "sortingOrder", "material".
class LineRenderer : public Component, public Drawable {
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

  Color startColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color color) { endColor_ = color; }

  float startWidth() const { return startWidth_; }
  void SetStartWidth(float width) { startWidth_ = width; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float width) { endWidth_ = width; }
  // Both ends at once.
  void SetWidth(float width) { startWidth_ = endWidth_ = width; }

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  const MaterialPtr& material() const { return material_; }
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

  bool IsDrawn() const override { return positions_.size() >= 2; }

 private:
  std::vector<Vec3> positions_;
  bool useWorldSpace_ = true;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  int sortingOrder_ = 0;
  MaterialPtr material_;
};

}  // namespace engine
