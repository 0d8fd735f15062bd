#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

#include <array>

namespace engine {

class Canvas;
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class Graphic;
class RectMask;

// Lays a widget out in its parent's rectangle. The anchors (0..1 of the parent's rectangle) give
// the reference the widget is placed and sized against; the pivot (0..1 of its own rectangle) is
// the point that sits at the object's local position:
//   size             = parent size * (anchorMax - anchorMin) + sizeDelta
//   local position   = anchor reference + anchoredPosition, where the anchor reference is the
//                      point between the two anchors at the pivot's fraction.
// The Transform's local position stays the one truth (tweens and code may move it), and
// anchoredPosition is read back from it. A rect transform that nothing placed before it woke
// (no anchored position, offsets or stretch), on an object still at its local origin, starts at
// anchored position (0, 0), as a widget of a template does. Changing the anchors, pivot or size keeps the
// anchoredPosition; when a rectangle changes, the children follow it at once, keeping theirs,
// so a stretched child grows with its parent and a child anchored to an edge stays on it.
class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // The widget components on the same object. They link themselves here when they wake and
  // unlink when they are freed (RectLink), so that raycasts find them without searching.
  struct Links {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
  };

  RectTransform() = default;
  // A copy keeps the layout and none of the links; the copied widgets link themselves anew.
  RectTransform(const RectTransform& other);

  static void Register(ComponentRegistry& registry);
  // The object's rect transform, added when it has none.
  static RectTransform& Of(GameObject& object);
  // The object's rect transform or null; cheap enough for every node of a raycast.
  static RectTransform* Find(const GameObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 anchor);
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 anchor);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vec2 offsetMin() const;
  void SetOffsetMin(Vec2 offset);
  Vec2 offsetMax() const;
  void SetOffsetMax(Vec2 offset);
  // Sets the width or height, whatever the anchors, keeping the pivot where it is.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Covers the parent's rectangle exactly (anchors at its corners, both offsets zero).
  void StretchOverParent();

  // The rectangle in the object's local space (the pivot at the origin).
  Rect rect() const;
  // Corners in the order lower-left, upper-left, upper-right, lower-right.
  std::array<Vec3, 4> GetLocalCorners() const;
  std::array<Vec3, 4> GetWorldCorners() const;
  // The screen point in this object's local space, through its root canvas; false when the
  // object is scaled to nothing.
  bool ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const;
  // Where a point of this canvas's world space shows on the screen.
  Vec2 WorldToScreenPoint(Vec3 world) const;

  // The nearest enabled canvas on this object or above it; null outside any canvas.
  Canvas* canvas() const;

  void Awake() override;
  Links& links() { return links_; }
  const Links& links() const { return links_; }

  // The rectangle this widget would have in a parent rectangle `parent`.
  Rect RectWithin(const Rect& parent) const {
    const Vec2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                    parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  }
  // Moves the children to this rectangle when it changed without this widget being told (its
  // object was re-parented, say). Setters do it themselves; the world also runs it every frame.
  void SyncLayout() const;
  // Like SyncLayout when the caller already knows the current rectangle.
  void SyncLayout(const Rect& current) const {
    if (!(current == laidOutRect_)) Relayout(current);
  }

 private:
  template <typename Change>
  void ChangeLayout(Change change);
  Rect ParentRect() const;
  Vec2 AnchorReference(const Rect& parent) const;
  void SetLocalXY(Vec2 position) const;
  void FollowParent(const Rect& before, const Rect& now) const;
  void Relayout(const Rect& current) const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  // The rectangle the children's positions currently agree with.
  mutable Rect laidOutRect_{-50, -50, 100, 100};
  bool placed_ = false;  // an anchored position was given
  Links links_;
};

}  // namespace engine
