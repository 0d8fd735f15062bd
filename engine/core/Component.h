#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

// A behaviour attached to a game object. The engine calls the hooks below from the frame loop;
// every default does nothing.
//
// Order of calls:
// - Awake: once, when the component first exists on an object that is active in the hierarchy
//   (for a template, after the whole tree is built and its fields and references are set;
//   for an inactive object, at its first activation).
// - OnEnable: after Awake, and whenever the component becomes enabled and active in the hierarchy.
// - Start: once, at the start of the first frame in which it is enabled, before its first Update.
// - FixedUpdate: every fixed physics step (scaled time), before the contacts of that step.
// - Update, then LateUpdate: every frame while enabled and active in the hierarchy, in the order
//   the components were enabled.
// - OnDisable: whenever it stops being enabled and active in the hierarchy, including before
//   destruction.
// - OnDestroy: once, when the destruction of the component or its object takes effect (end of frame).
class Component : public Object {
 public:
  using MessageHandler = std::function<void(const std::string&)>;

  // The per-frame hooks and the trigger stay, as bits: the frame loop and the physics call a
  // component only for the ones its class overrides, so the many parts that override none cost
  // nothing each frame.
  enum Hook : uint8_t {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kTriggerStayHook = 8,
    kEveryHook = 15
  };
  template <class T>
  static constexpr uint8_t HooksOf() {
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kFixedUpdateHook;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdateHook;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kLateUpdateHook;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>)
      hooks |= kTriggerStayHook;
    return hooks;
  }
  // A component of type T that is called only for the hooks T overrides. One made otherwise is
  // called for every hook.
  template <class T, class... Args>
  static std::unique_ptr<T> Make(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    made->hooks_ = HooksOf<T>();
    return made;
  }
  bool Overrides(Hook hook) const { return (hooks_ & hook) != 0; }

  Component() = default;
  // A copy belongs to no object until it is added; its messages are registered anew in Awake.
  Component(const Component& other)
      : Object(other), enabled_(other.enabled_), frameIdle_(other.frameIdle_), hooks_(other.hooks_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Handlers for messages sent to the object by method name with one text argument.
  void RegisterMessage(std::string method, MessageHandler handler);
  bool HandleMessage(const std::string& method, const std::string& argument);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contacts, reported to every component of both objects. `other` is the other object's collider.
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
  // The collision's normal points from the other object toward this one.
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

 protected:
  // While idle the frame loop leaves out this component's FixedUpdate, Update and LateUpdate: for
  // parts that have nothing to do most of the time (a stopped particle system), of which a crowded
  // field holds thousands.
  void SetFrameIdle(bool idle);

 private:
  friend class GameObject;
  friend class World;

  static constexpr uint8_t kFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
  // The hooks the frame loop calls now.
  uint8_t LiveHooks() const { return frameIdle_ ? hooks_ & ~kFrameHooks : hooks_; }

  GameObject* owner_ = nullptr;
  // The owner's, kept here: read by every hook of every component, every frame.
  Transform* transform_ = nullptr;
  World* world_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and not yet OnDisable
  bool destroying_ = false;
  bool frameIdle_ = false;
  uint8_t hooks_ = kEveryHook;
  uint64_t liveOrder_ = 0;  // its place in the frame's lists while live, 0 when not
  std::vector<std::pair<std::string, MessageHandler>> messages_;
};

}  // namespace engine
