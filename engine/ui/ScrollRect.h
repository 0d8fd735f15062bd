#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/util/Event.h"

namespace engine {

class ComponentRegistry;
class RectTransform;

// A scroll list: a content rectangle moved inside a viewport by dragging, with inertia after
// the finger lifts and, for Elastic movement, a spring back from beyond the edges. The
// normalized position is 0..1 on each axis: 0 shows the content's left or bottom end, 1 its
// right or top end. `onValueChanged` reports it after every frame in which the content, its
// size or the viewport changed.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  // A copy starts with no listeners.
  ScrollRect(const ScrollRect& other);

  static void Register(ComponentRegistry& registry);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // the list's own rectangle when unset
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes, about
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the speed kept after one second
  Event<Vec2> onValueChanged;

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return NormalizedOn(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
  float verticalNormalizedPosition() const { return NormalizedOn(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  // Changes are measured from the frame the list was enabled in.
  void OnEnable() override { RememberFrame(); }
  void OnDisable() override;
  void LateUpdate() override;

  void OnInitializePotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  struct Frame {
    Bounds view, content;
  };

  RectTransform& ViewRect() const;
  // The viewport's and the content's bounds in the viewport's local space; content smaller
  // than the viewport counts as filling it.
  Frame Measure() const;
  Vec2 CalculateOffset(const Frame& frame, Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  float NormalizedOn(int axis) const;
  void SetNormalizedOn(int axis, float value);
  void RememberFrame();

  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 previousPosition_;
  Frame previous_;
};

}  // namespace engine
