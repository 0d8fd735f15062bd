#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenConcepts.h"

#include <functional>
#include <string>
#include <type_traits>

// The properties a tween can drive. Each holds a weak reference to its object, says whether the
// object is still alive, and reads and writes one value; the tweeners check Alive() before Get/Set.
namespace engine::detail {

inline float& AxisOf(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
inline float& AxisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

template <typename T>
class TargetOf {
 public:
  explicit TargetOf(T& target) : ref_(&target), raw_(&target) {}
  bool Alive() const { return ref_.IsAlive(); }
  const Object* TargetId() const { return raw_; }
  // What Alive and a Get or Set read, elsewhere in memory: the target's life count and its values.
  // Asked while the target is alive.
  TargetHints Hints() const {
    const void* values = raw_;
    if constexpr (std::is_same_v<T, GameObject>) values = &raw_->transform();
    return {Lives::Where(raw_->lifeSlot()), values};
  }

 protected:
  T& target() const { return *raw_; }

 private:
  Ref<T> ref_;
  T* raw_;
};

// Transform values are driven through the object, which is what Ref can watch.
struct WorldPosition : TargetOf<GameObject> {
  using Value = Vec3;
  using TargetOf::TargetOf;
  Vec3 Get() const { return target().transform().position(); }
  void Set(Vec3 v) const { target().transform().SetPosition(v); }
};

struct LocalPosition : TargetOf<GameObject> {
  using Value = Vec3;
  using TargetOf::TargetOf;
  Vec3 Get() const { return target().transform().localPosition(); }
  void Set(Vec3 v) const { target().transform().SetLocalPosition(v); }
};

struct LocalScale : TargetOf<GameObject> {
  using Value = Vec3;
  using TargetOf::TargetOf;
  Vec3 Get() const { return target().transform().localScale(); }
  void Set(Vec3 v) const { target().transform().SetLocalScale(v); }
};

struct WorldRotation : TargetOf<GameObject> {
  using Value = float;
  using TargetOf::TargetOf;
  float Get() const { return target().transform().rotation(); }
  void Set(float degrees) const { target().transform().SetRotation(degrees); }
};

struct LocalRotation : TargetOf<GameObject> {
  using Value = float;
  using TargetOf::TargetOf;
  float Get() const { return target().transform().localRotation(); }
  void Set(float degrees) const { target().transform().SetLocalRotation(degrees); }
};

template <AnchoredTarget T>
struct AnchoredPosition : TargetOf<T> {
  using Value = Vec2;
  using TargetOf<T>::TargetOf;
  Vec2 Get() const { return this->target().anchoredPosition(); }
  void Set(Vec2 v) const { this->target().SetAnchoredPosition(v); }
};

// One axis (0 x, 1 y, 2 z) of a vector property; the other axes keep their current values.
template <typename Whole>
struct Axis : Whole {
  using Value = float;
  template <typename T>
  Axis(T& target, int axis) : Whole(target), axis_(axis) {}
  float Get() const {
    auto whole = Whole::Get();
    return AxisOf(whole, axis_);
  }
  void Set(float value) const {
    auto whole = Whole::Get();
    AxisOf(whole, axis_) = value;
    Whole::Set(whole);
  }

 private:
  int axis_;
};

template <ColorTarget T>
struct ColorOf : TargetOf<T> {
  using Value = Color;
  using TargetOf<T>::TargetOf;
  Color Get() const { return this->target().color(); }
  void Set(Color c) const { this->target().SetColor(c); }
};

template <FadeTarget T>
struct AlphaOf : TargetOf<T> {
  using Value = float;
  using TargetOf<T>::TargetOf;
  float Get() const {
    if constexpr (AlphaTarget<T>) {
      return this->target().alpha();
    } else {
      return Color(this->target().color()).a;
    }
  }
  void Set(float alpha) const {
    if constexpr (AlphaTarget<T>) {
      this->target().SetAlpha(alpha);
    } else {
      Color c = this->target().color();
      c.a = alpha;
      this->target().SetColor(c);
    }
  }
};

template <TextTarget T>
struct TextOf : TargetOf<T> {
  using Value = std::string;
  using TargetOf<T>::TargetOf;
  void Set(std::string text) const { this->target().SetText(std::move(text)); }
};

// A value reached only through callbacks, optionally bound to an owner that it dies with.
template <typename V>
class Accessor {
 public:
  using Value = V;
  Accessor(std::function<V()> getter, std::function<void(V)> setter, const Object* owner)
      : getter_(std::move(getter)), setter_(std::move(setter)), owner_(owner), ownerId_(owner) {}
  bool Alive() const { return !ownerId_ || owner_.IsAlive(); }
  const Object* TargetId() const { return ownerId_; }
  V Get() const {
    V value{};
    if (getter_) CallGuarded([&] { value = getter_(); });
    return value;
  }
  void Set(V value) const {
    if (setter_) CallGuarded([&] { setter_(value); });
  }

 private:
  std::function<V()> getter_;
  std::function<void(V)> setter_;
  Ref<const Object> owner_;
  const Object* ownerId_;
};

}  // namespace engine::detail
