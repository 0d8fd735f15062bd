/*
 * Keeps world poses lazily. A change of a local value marks transforms as due down the tree, and a
 * read works them out again up the chain, as far as the first ancestor that is not due. Each
 * refresh registers the child with its parent, which is how the next change finds its way back
 * down. World setters convert into the parent's space and go through the local setters, so marking
 * happens in one place.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

Vec2 RotateDegrees(Vec2 v, float degrees) {
  const float radians = degrees * kDegToRad;
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// On an axis scaled to 0 there is no inverse; 0 keeps infinities and NaN out of the local values.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }

}  // namespace

void Transform::ResetLocal() {
  localPosition_ = {};
  localRotation_ = 0;
  localScale_ = {1, 1, 1};
  Moved();
}

// The record of read children is emptied before they are marked, so it starts afresh for the reads
// that follow.
void Transform::MarkDue() {
  due_ = true;
  NotifyObserver();
  // Children nobody has read since they were last marked are due already: they are not touched
  // (a virus moves every frame and its parts are rarely read).
  const ChildrenRead read = std::exchange(childrenRead_, ChildrenRead::kNone);
  const Transform* one = std::exchange(readChild_, nullptr);
  if (read == ChildrenRead::kOne) {
    const_cast<Transform*>(one)->Moved();  // a child of ours, as it was read
  } else if (read == ChildrenRead::kSeveral) {
    for (const auto& child : owner_->children()) child->transform_.Moved();
  }
}

// Const, with mutable fields, because it runs as part of a read. Reading the same child twice
// stays at kOne; a second child moves to kSeveral, after which MarkDue goes through all children.
void Transform::NoteChildRead(const Transform& child) const {
  if (childrenRead_ == ChildrenRead::kNone) {
    childrenRead_ = ChildrenRead::kOne;
    readChild_ = &child;
  } else if (childrenRead_ == ChildrenRead::kOne && readChild_ != &child) {
    childrenRead_ = ChildrenRead::kSeveral;
  }
}

// Only kOne holds a raw pointer that could outlive the child. kSeveral walks the owner's current
// list, where a child that has left no longer appears.
void Transform::ForgetChild(const Transform& child) {
  if (childrenRead_ == ChildrenRead::kOne && readChild_ == &child) {
    childrenRead_ = ChildrenRead::kNone;
    readChild_ = nullptr;
  }
}

// The same sums, in the same order, as walking the chain from the top each time.
void Transform::Refresh() const {
  if (!due_) return;
  // Compared bit by bit further down, so a NaN angle equals itself. The initial angle 0 already
  // matches the initial cosine 1 and sine 0.
  const float rotationBefore = worldRotation_;
  if (const Transform* up = parent()) {
    up->Refresh();
    up->NoteChildRead(*this);
    // Scale, then rotate, then offset: under a parent at (10, 0), turned by 90 degrees and scaled
    // by 2, local (3, 0) becomes (6, 0), then (0, 6), then world (10, 6).
    const Vec3 scale = up->worldScale_;
    const float x = localPosition_.x * scale.x, y = localPosition_.y * scale.y;
    worldPosition_ = {up->worldPosition_.x + (x * up->worldCos_ - y * up->worldSin_),
                      up->worldPosition_.y + (x * up->worldSin_ + y * up->worldCos_),
                      up->worldPosition_.z + localPosition_.z * scale.z};
    worldRotation_ = up->worldRotation_ + localRotation_;
    worldScale_ = Vec3::Scale(scale, localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  // Most moves do not turn (a virus flies straight): the cosine and sine are kept with the angle.
  if (std::bit_cast<uint32_t>(worldRotation_) != std::bit_cast<uint32_t>(rotationBefore)) {
    const float radians = worldRotation_ * kDegToRad;
    worldCos_ = std::cos(radians);
    worldSin_ = std::sin(radians);
  }
  due_ = false;
}

Vec3 Transform::position() const {
  Refresh();
  return worldPosition_;
}

void Transform::SetPosition(Vec3 position) {
  const Transform* up = parent();
  SetLocalPosition(up ? up->InverseTransformPoint(position) : position);
}

float Transform::rotation() const {
  Refresh();
  return worldRotation_;
}

void Transform::SetRotation(float degrees) {
  const Transform* up = parent();
  // Angles are not wrapped: 10 under a parent at 350 is stored as -340 and reads back as 10.
  SetLocalRotation(up ? degrees - up->rotation() : degrees);
}

Vec3 Transform::lossyScale() const {
  Refresh();
  return worldScale_;
}

Vec2 Transform::up() const {
  Refresh();
  return {-worldSin_, worldCos_};
}

Vec2 Transform::right() const {
  Refresh();
  return {worldCos_, worldSin_};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Refresh();
  const float x = local.x * worldScale_.x, y = local.y * worldScale_.y;
  return {worldPosition_.x + (x * worldCos_ - y * worldSin_), worldPosition_.y + (x * worldSin_ + y * worldCos_),
          worldPosition_.z + local.z * worldScale_.z};
}

// Undoes TransformPoint in reverse order: take off the origin, turn back, divide by the scale.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 origin = position();
  const Vec3 scale = lossyScale();
  const Vec2 planar = RotateDegrees({world.x - origin.x, world.y - origin.y}, -rotation());
  return {SafeDivide(planar.x, scale.x), SafeDivide(planar.y, scale.y), SafeDivide(world.z - origin.z, scale.z)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // The world values must be read before the move, since afterwards they would come from the new
  // parent.
  const Vec3 worldPosition = position();
  const float worldRotation = rotation();
  const Vec3 worldScale = lossyScale();
  owner_->world().Reparent(*owner_, newParent ? &newParent->gameObject() : nullptr);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // Asked for again rather than taken from newParent, because Reparent may refuse the move.
    const Transform* up = parent();
    const Vec3 parentScale = up ? up->lossyScale() : Vec3{1, 1, 1};
    SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)});
  }
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = owner_->children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return &children[index]->transform();
}

// At each level the first child of that name is followed, without going back to try a namesake.
// Empty parts are skipped, so "A//B" equals "A/B", and a path with no parts finds nothing rather
// than this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (const auto& child : current->owner_->children()) {
      if (child->name() == part) {
        next = &child->transform();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  // The owner's parent is used, not parent(), which is null for top-level objects although they
  // too have siblings under the scene root.
  const GameObject* parentObject = owner_->parent_;
  if (!parentObject) return 0;
  const auto& siblings = parentObject->children();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == owner_) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* parentObject = owner_->parent_;
  if (!parentObject) return;
  auto self = parentObject->DetachChild(*owner_);
  // Counted after detaching: of three siblings the last valid index is 2, and the 3 that
  // SetAsLastSibling passes is clamped to it.
  const int count = static_cast<int>(parentObject->children().size());
  parentObject->AdoptChild(std::move(self), std::clamp(index, 0, count));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(owner_->parent_ ? owner_->parent_->children().size() : 0));
}

}  // namespace engine
