#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>

namespace engine {

class GameObject;

// Told when an object's placement may have changed: its world pose (its own or an ancestor's local
// values, or its parent) or its layer. The physics world follows its bodies' objects so. A pose
// change is told once: the next one only after the world pose was read.
class TransformObserver {
 public:
  virtual void PlacementChanged() = 0;

 protected:
  ~TransformObserver() = default;
};

// Position, z rotation (degrees, never wrapped: 370 stays 370) and scale of an object, local to its
// parent, with the world values derived through the parent chain. Hierarchy operations are
// delegated to the owning GameObject, which owns its children.
//
// The world values are kept once worked out, until a local value up the chain or the parent
// changes: a change marks the transform and everything below it as due again (stopping where a
// transform already is, since below a due one everything is due), so reading a deep object's
// position costs one step per due ancestor rather than a walk of the whole chain each time. A
// transform remembers which of its children were read since it last marked them, and marks only
// those: the others are due already.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    Moved();
  }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Moved();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Moved();
  }
  // Resets local position, rotation and scale.
  void ResetLocal();

  Vec3 position() const;
  void SetPosition(Vec3 position);
  float rotation() const;
  void SetRotation(float degrees);
  // The product of the scales up the chain (rotation skew is ignored, as in 2D play it never matters).
  Vec3 lossyScale() const;
  Vec2 up() const;
  Vec2 right() const;
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return parent_; }
  // Re-parents under `parent` (nullptr: the scene root). With `worldPositionStays` the world
  // position, rotation and scale are kept; otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // A descendant by child path ("ImgOffline/TxtTime"), inactive ones included; nullptr if none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // At most one observer; nullptr lets go.
  void SetObserver(TransformObserver* observer) { observer_ = observer; }
  TransformObserver* observer() const { return observer_; }
  // Tells the observer of a change that is not a pose's (the layer).
  void NotifyObserver() const {
    if (observer_) observer_->PlacementChanged();
  }

 private:
  friend class GameObject;

  // This transform and everything below it are due to have their world values worked out again.
  // Inline for the common case of a transform already due (a part nobody has read).
  void Moved() {
    if (!due_) MarkDue();
  }
  void MarkDue();
  // Works out the world values if they are due, the parent's first.
  void Refresh() const;
  // `child` has its world values: the next change here must mark it due again.
  void NoteChildRead(const Transform& child) const;
  // `child` leaves: it is no longer marked from here.
  void ForgetChild(const Transform& child);

  GameObject* owner_;
  TransformObserver* observer_ = nullptr;
  // The parent object's transform, kept by the owner: null under the scene root.
  Transform* parent_ = nullptr;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  // The world values, valid while not `due_`.
  mutable bool due_ = true;
  // The children read since they were last marked: none (every child is due, and then, as below
  // a due transform, everything below is), one (`readChild_`), or several. A moving virus has
  // a handful of parts, and most frames only one of them is read.
  enum class ChildrenRead : uint8_t { kNone, kOne, kSeveral };
  mutable ChildrenRead childrenRead_ = ChildrenRead::kNone;
  mutable const Transform* readChild_ = nullptr;
  mutable Vec3 worldPosition_{};
  mutable float worldRotation_ = 0;
  mutable float worldCos_ = 1, worldSin_ = 0;
  mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace engine
