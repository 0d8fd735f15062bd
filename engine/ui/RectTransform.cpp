/*
 * Lays out rectangles against their parents by anchors, pivot and size delta, and keeps the
 * resulting place in the transform's local position. Queries first climb to the root through
 * ParentRect, so that a canvas can follow the screen, and bring the parents up to date on the way
 * back. Changes to anchors, pivot or size go through ChangeLayout, which moves the object and
 * synchronises its rectangle. When a rectangle is laid out again, Relayout hands the old and the
 * new one to the children, which shift through FollowParent.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FieldSetter.h"

#include <typeinfo>

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

// links_ is not copied: the copy's graphic and mask link themselves when they wake.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      laidOutRect_(other.laidOutRect_),
      placed_(true) {}  // the copy keeps the original's place

void RectTransform::Register(ComponentRegistry& registry) {
  registry.Register<RectTransform>("RectTransform")
      .Setter("anchorMin", SetterOf(&RectTransform::SetAnchorMin))
      .Setter("anchorMax", SetterOf(&RectTransform::SetAnchorMax))
      .Setter("pivot", SetterOf(&RectTransform::SetPivot))
      .Setter("sizeDelta", SetterOf(&RectTransform::SetSizeDelta))
      .Setter("anchoredPosition", SetterOf(&RectTransform::SetAnchoredPosition))
      .Setter("offsetMin", SetterOf(&RectTransform::SetOffsetMin))
      .Setter("offsetMax", SetterOf(&RectTransform::SetOffsetMax));
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* found = Find(object)) return *found;
  return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const GameObject& object) {
  // The exact type is enough (the class is final), and far cheaper than a dynamic cast.
  for (const auto& component : object.components()) {
    if (typeid(*component) == typeid(RectTransform)) return static_cast<RectTransform*>(component.get());
  }
  return nullptr;
}

Rect RectTransform::ParentRect() const {
  const GameObject* parentObject = gameObject().parent();
  const RectTransform* parent = parentObject ? Find(*parentObject) : nullptr;
  if (!parent) {
    // Every layout question ends here: a root canvas catches up with the screen first.
    if (links_.canvas) links_.canvas->FollowScreen();
    // With no parent rectangle the anchors have nothing to measure, so anchored and local position
    // are equal.
    return {};
  }
  parent->SyncLayout();
  return parent->laidOutRect_;
}

Rect RectTransform::rect() const { return RectWithin(ParentRect()); }

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
  // In a parent spanning 0 to 200, anchors 0.25 and 0.75 with pivot 0.5 give 200 * (0.25 + 0.5 *
  // 0.5) = 100.
  return parent.min() + Mul(parent.size(), anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_));
}

void RectTransform::SetLocalXY(Vec2 position) const {
  Transform& t = transform();
  const Vec3 local = t.localPosition();
  t.SetLocalPosition({position.x, position.y, local.z});
}

Vec2 RectTransform::anchoredPosition() const {
  const Rect parent = ParentRect();  // first: bringing the parent up to date may move this object
  return transform().localPosition().xy() - AnchorReference(parent);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  placed_ = true;
  SetLocalXY(AnchorReference(ParentRect()) + position);
}

void RectTransform::Awake() {
  // An object that was not placed yet starts on its anchors; a nonzero local position is kept.
  if (!placed_ && transform().localPosition().xy() == Vec2{}) SetAnchoredPosition({});
  placed_ = true;
}

template <typename Change>
void RectTransform::ChangeLayout(Change change) {
  const Rect parent = ParentRect();
  // Measured with the old anchors and pivot and applied with the new ones below, so changing those
  // keeps the anchored position and moves the object instead.
  Vec2 anchored = transform().localPosition().xy() - AnchorReference(parent);
  change(anchored);
  SetLocalXY(AnchorReference(parent) + anchored);
  SyncLayout(RectWithin(parent));
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
  ChangeLayout([&](Vec2&) { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
  ChangeLayout([&](Vec2&) { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(Vec2 pivot) {
  ChangeLayout([&](Vec2&) { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  ChangeLayout([&](Vec2&) { sizeDelta_ = sizeDelta; });
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 offset) {
  ChangeLayout([&](Vec2& anchored) {
    // The upper-right offset stays put: size 100, pivot 0.5, anchored 0 and a new offset of -30
    // give shift 20, size 80 and anchored 10, which leaves the upper offset at 50.
    const Vec2 shift = offset - (anchored - Mul(sizeDelta_, pivot_));
    sizeDelta_ -= shift;
    anchored += Mul(shift, Vec2{1, 1} - pivot_);
    placed_ = true;
  });
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  ChangeLayout([&](Vec2& anchored) {
    // The mirror case: the size grows by the shift and the pivot point moves by its share of it,
    // so the lower-left offset holds.
    const Vec2 shift = offset - (anchored + Mul(sizeDelta_, Vec2{1, 1} - pivot_));
    sizeDelta_ += shift;
    anchored += Mul(shift, pivot_);
    placed_ = true;
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect parent = ParentRect();
  Vec2 delta = sizeDelta_;
  if (axis == Axis::Horizontal) {
    // The size delta is what is added to the anchors' span: a width of 300 in a parent 400 wide
    // with anchors 0 and 1 gives -100.
    delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(delta);
}

void RectTransform::StretchOverParent() {
  ChangeLayout([&](Vec2& anchored) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchored = {0, 0};
    placed_ = true;
  });
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vec3{r.x, r.y}, Vec3{r.x, r.y + r.height}, Vec3{r.x + r.width, r.y + r.height}, Vec3{r.x + r.width, r.y}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  for (auto& corner : corners) corner = transform().TransformPoint(corner);
  return corners;
}

bool RectTransform::ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const {
  ParentRect();  // brings the positions above up to date
  const Vec3 scale = transform().lossyScale();
  // A zero scale cannot be inverted; `local` is left as it was.
  if (scale.x == 0 || scale.y == 0) return false;
  const Canvas* own = canvas();
  const Canvas* root = own ? own->rootCanvas() : nullptr;
  const Vec3 world = root ? root->ScreenToWorld(screenPoint) : Vec3{screenPoint};
  local = transform().InverseTransformPoint(world).xy();
  return true;
}

Vec2 RectTransform::WorldToScreenPoint(Vec3 world) const {
  const Canvas* own = canvas();
  const Canvas* root = own ? own->rootCanvas() : nullptr;
  return root ? root->WorldToScreen(world) : world.xy();
}

Canvas* RectTransform::canvas() const {
  for (const GameObject* object = &gameObject(); object; object = object->parent()) {
    const RectTransform* rt = Find(*object);
    Canvas* found = rt ? rt->links_.canvas : nullptr;
    // A disabled canvas is passed over and the search goes on upward.
    if (found && found->enabled()) return found;
  }
  return nullptr;
}

void RectTransform::SyncLayout() const { SyncLayout(rect()); }

void RectTransform::Relayout(const Rect& current) const {
  const Rect before = laidOutRect_;
  // Stored before the children are visited, so that a child asking for its parent's rectangle
  // meets the new one.
  laidOutRect_ = current;
  for (const auto& child : gameObject().children()) {
    if (const RectTransform* rt = Find(*child)) rt->FollowParent(before, current);
  }
}

void RectTransform::FollowParent(const Rect& before, const Rect& now) const {
  // Keeps the anchored position: with a centred anchor in a parent growing from 0..100 to 0..200,
  // the reference goes from 50 to 100 and a child at 60 moves to 110.
  SetLocalXY(transform().localPosition().xy() + AnchorReference(now) - AnchorReference(before));
  SyncLayout(RectWithin(now));
}

}  // namespace engine
