#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace engine {

class GameObject;

// Position, z rotation (degrees, never wrapped: 370 stays 370) and scale of an object, local to its
// parent, with the world values derived through the parent chain. Hierarchy operations are
// delegated to the owning GameObject, which owns its children.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) { localPosition_ = position; }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) { localScale_ = scale; }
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
  void Rotate(float degrees) { localRotation_ += degrees; }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const;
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

 private:
  GameObject* owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
