#include "engine/core/GameObject.h"

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {

// Objects are made on the main thread only.
int NextInstanceId() {
  static int last = 0;
  return ++last;
}

}  // namespace

GameObject::GameObject(World& world, std::string name)
    : world_(&world), instanceId_(NextInstanceId()), transform_(*this), name_(std::move(name)) {}

// Components and children go with the object; their callbacks have already run in World.
GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  const int clamped = std::clamp(layer, 0, 31);
  if (clamped == layer_) return;
  layer_ = clamped;
  transform_.NotifyObserver();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

// Recomputes the active state of this subtree and runs Awake/OnEnable/OnDisable where it changed,
// parent before children. Indices, not iterators: callbacks may add components or children.
void GameObject::RefreshActiveInHierarchy() {
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : false;
  const bool now = activeSelf_ && parentActive && !destroying_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (now && !component.awoken_ && !component.destroying_) {
      component.awoken_ = true;
      GuardedCall(component, "Awake", [&] { component.Awake(); });
    }
    if (i < components_.size()) UpdateLiveness(*components_[i]);
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy();
}

void GameObject::UpdateLiveness(Component& component) {
  const bool shouldLive = component.enabled_ && component.awoken_ && activeInHierarchy_ && !component.destroying_;
  if (shouldLive == component.live_) return;
  component.live_ = shouldLive;
  if (shouldLive) {
    world_->AddLive(component);
    GuardedCall(component, "OnEnable", [&] { component.OnEnable(); });
  } else {
    world_->RemoveLive(component);
    GuardedCall(component, "OnDisable", [&] { component.OnDisable(); });
  }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* added = component.get();
  added->owner_ = this;
  added->transform_ = &transform_;
  added->world_ = world_;
  components_.push_back(std::move(component));
  ComponentsChanged();
  if (activeInHierarchy_) {
    added->awoken_ = true;
    GuardedCall(*added, "Awake", [&] { added->Awake(); });
    UpdateLiveness(*added);
  }
  return added;
}

bool GameObject::SendMessage(const std::string& method, const std::string& argument) {
  // A handler may destroy this very object at once; the weak handle tells us to stop.
  const Ref<GameObject> self(this);
  bool handled = false;
  for (size_t i = 0; self && i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.destroying_) continue;
    GuardedCall(component, method.c_str(), [&] { handled = component.HandleMessage(method, argument) || handled; });
  }
  return handled;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
  auto found = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  if (found == children_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*found);
  children_.erase(found);
  owned->parent_ = nullptr;
  owned->transform_.parent_ = nullptr;
  transform_.ForgetChild(owned->transform_);
  return owned;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  // The scene root places nothing: its children's world values are their own.
  child->transform_.parent_ = this == world_->root_.get() ? nullptr : &transform_;
  child->transform_.Moved();
  ++world_->hierarchyVersion_;
  index = std::clamp(index, 0, static_cast<int>(children_.size()));
  children_.insert(children_.begin() + index, std::move(child));
}

}  // namespace engine
