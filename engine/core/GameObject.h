#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class World;

// A scene object: name, tag, physics layer, active flag, transform and components. An object owns
// its children and its components; the world owns the root objects. Objects are created and
// destroyed through the World.
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // A number of its own, never handed to another object in this run.
  int GetInstanceID() const { return instanceId_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Physics layer 0..31.
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Destruction has been asked for and takes effect at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  // The world's hidden scene root is nobody's visible parent.
  GameObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  // Adds a component; on an active object its Awake and OnEnable run at once.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(Component::Make<T>(std::forward<Args>(args)...)));
  }
  Component* Attach(std::unique_ptr<Component> component);

  template <typename T>
  T* GetComponent() const {
    // The last type asked for is remembered: contacts and scans ask the same object again and
    // again, and each miss of the walk is a dynamic_cast.
    if (lookupType_ == &typeid(T)) return static_cast<T*>(lookupFound_);
    T* found = nullptr;
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroying_) {
        found = typed;
        break;
      }
    }
    lookupType_ = &typeid(T);
    lookupFound_ = found;
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->destroying_) found.push_back(typed);
    }
    return found;
  }
  // This object and its descendants, depth first; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& object) {
      if (!found) found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitSubtree(includeInactive, [&](const GameObject& object) {
      for (T* component : object.GetComponents<T>()) found.push_back(component);
      return true;
    });
    return found;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent()) {
      if (T* component = object->GetComponent<T>()) return component;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the handlers registered under `method` on every component; false when none took it.
  bool SendMessage(const std::string& method, const std::string& argument = {});

  // Visits this object and its descendants depth first, parent before children; the visitor
  // returns false to stop. Inactive subtrees are skipped unless `includeInactive`.
  template <typename Visitor>
  bool VisitSubtree(bool includeInactive, Visitor&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (const auto& child : children_) {
      if (!child->VisitSubtree(includeInactive, visit)) return false;
    }
    return true;
  }

 private:
  friend class Transform;
  friend class World;
  friend class Component;

  void RefreshActiveInHierarchy();
  void UpdateLiveness(Component& component);
  std::unique_ptr<GameObject> DetachChild(GameObject& child);
  void AdoptChild(std::unique_ptr<GameObject> child, int index);
  // The components changed: what GetComponent remembers is forgotten.
  void ComponentsChanged() const { lookupType_ = nullptr; }

  // What is read of a moved object every frame (by the physics' sync, the contact hooks) shares
  // the first cache line with the object's header.
  World* world_;
  int instanceId_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  // On cache lines of its own: a moved part's local values and marks are one line, its world
  // values the next, whatever the objects around it.
  alignas(64) Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable const std::type_info* lookupType_ = nullptr;  // the last type GetComponent was asked for
  mutable void* lookupFound_ = nullptr;                 // and what it found, as that type
};

}  // namespace engine
