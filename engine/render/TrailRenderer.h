#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/StrokeStyle.h"
#include "engine/render/ResetOnCopy.h"

#include <deque>

namespace engine {

class ComponentRegistry;

// A fading ribbon behind a moving object: after every frame's updates, while `emitting`, the
// object's world position is added once it lies `minVertexDistance` from the last point; points
// older than `time` seconds (scaled time) are dropped. Width and colour blend from the newest
// point (start) to the oldest (end). Template fields: "time", "minVertexDistance", "emitting",
// "startColor", "endColor", "startWidth", "endWidth", "sortingOrder", "material".
class TrailRenderer : public Component, public Drawable, public StrokeStyle {
 public:
  static void Register(ComponentRegistry& registry);

  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
  bool emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }

  int sortingOrder() const override { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  const MaterialPtr& material() const { return material_; }
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

  // Points, oldest first, in world space.
  int positionCount() const { return static_cast<int>(points_->size()); }
  Vec3 GetPosition(int index) const;
  // Seconds since the point was added.
  float GetAge(int index) const;
  // Forgets every point (a pooled object jumping to a new place leaves no streak).
  void Clear() { points_->clear(); }

  bool IsDrawn() const override { return points_->size() >= 2; }

  void OnDisable() override { Clear(); }
  void LateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    double born = 0;
  };

  float time_ = 5;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  int sortingOrder_ = 0;
  MaterialPtr material_;
  ResetOnCopy<std::deque<Point>> points_;
};

}  // namespace engine
