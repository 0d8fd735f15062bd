/*
 * Owns the scene as a tree under a hidden root object and drives it frame by frame. Step runs the
 * phases in a fixed order, from posted work through Start, fixed steps, Update and LateUpdate to
 * destruction. Components that are live sit in one list per frame hook, keyed by the number they
 * got on coming alive, and leave those lists before they are destroyed. Destroy only queues, so
 * objects last until the end of the frame, while DestroyImmediate removes them within the call.
 */
#include "engine/core/World.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <typeinfo>

namespace engine {
namespace {
World* g_current = nullptr;
}

World::World() : root_(std::make_unique<GameObject>(*this, "<scene>")), templates_(*this) {
  // Set by hand: the root has no parent to take it from, and everything below derives its own
  // activity from it.
  root_->activeInHierarchy_ = true;
  // Worlds nest: a second world becomes the current one, and destroying it brings the first back.
  previousCurrent_ = g_current;
  g_current = this;
}

// Top-level objects go from last to first, and the list is read afresh each time because the
// callbacks may change it.
World::~World() {
  // Tear-down runs the usual destruction callbacks so components can let go of what they hold;
  // contacts ending on the way are not reported.
  ForEachSystem([](WorldSystem& system) { system.Shutdown(); });
  while (!root_->children().empty()) DestroyImmediate(root_->children().back().get());
  if (g_current == this) g_current = previousCurrent_;
}

World* World::Current() { return g_current; }

template <typename Hook>
void World::ForEachSystem(Hook hook) {
  // A system made by an earlier one's hook takes part from its own slot on.
  for (size_t slot = 0; slot < systems_.size(); ++slot) {
    // A slot may be empty. The loop uses an index because a hook that adds a system can make the
    // vector move its storage.
    if (systems_[slot]) hook(*systems_[slot]);
  }
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
  GameObject& under = parent ? parent->gameObject() : *root_;
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* created = object.get();
  under.AdoptChild(std::move(object), static_cast<int>(under.children().size()));
  // Must follow the adoption: whether the object is active depends on the parent it now has.
  created->RefreshActiveInHierarchy();
  return created;
}

GameObject* World::Instantiate(std::string_view templatePath, Transform* parent) {
  return templates_.Instantiate(templatePath, parent);
}

// Ownership passes from the old parent to the new one, where the object becomes the last child,
// even if both are the same. Returns false when nothing was moved.
bool World::Reparent(GameObject& object, GameObject* newParent) {
  GameObject& under = newParent ? *newParent : *root_;
  // A cycle would cut the subtree off from the root, leaving it owned by itself.
  if (&under == &object || under.transform().IsChildOf(object.transform())) {
    log::Warn("'{}' cannot be parented under itself or its own child", object.name());
    return false;
  }
  GameObject* oldParent = object.parent_;
  // Only an object outside the tree, such as the scene root itself, has no parent to be taken
  // from.
  if (!oldParent) return false;
  auto owned = oldParent->DetachChild(object);
  under.AdoptChild(std::move(owned), static_cast<int>(under.children().size()));
  object.RefreshActiveInHierarchy();
  return true;
}

namespace {

// Copies one object's own state and components, without children.
GameObject* CloneShallow(World& world, const GameObject& original, Transform* parent, CloneMap& map) {
  GameObject* copy = world.CreateObject(original.name(), parent);
  // Inactive before any component is attached, so that none comes alive before its references are
  // remapped.
  copy->SetActive(false);
  copy->SetTag(original.tag());
  copy->SetLayer(original.layer());
  copy->transform().SetLocalPosition(original.transform().localPosition());
  copy->transform().SetLocalRotation(original.transform().localRotation());
  copy->transform().SetLocalScale(original.transform().localScale());
  map.Add(&original, copy);
  for (const auto& component : original.components()) {
    if (component->gameObject().IsDestroying()) continue;
    const auto* type = ComponentRegistry::Instance().FindFor(*component);
    if (!type || !type->copy) {
      log::Warn("clone of '{}': component {} cannot be copied, skipped", original.name(), typeid(*component).name());
      continue;
    }
    Component* added = copy->Attach(type->copy(*component));
    map.Add(component.get(), added);
  }
  return copy;
}

// Copies stay inactive for now; the originals' own flags are noted in `activation` and applied by
// Clone at the end.
void CloneChildren(World& world, const GameObject& original, GameObject& copy, CloneMap& map,
                   std::vector<std::pair<GameObject*, bool>>& activation) {
  for (const auto& child : original.children()) {
    GameObject* childCopy = CloneShallow(world, *child, &copy.transform(), map);
    activation.emplace_back(childCopy, child->activeSelf());
    CloneChildren(world, *child, *childCopy, map, activation);
  }
}

}  // namespace

// Works in three phases: copy the whole subtree, remap references, then activate. Remapping has to
// wait for the last copy, since a component may refer to any object in the subtree.
GameObject* World::Clone(const GameObject& original, Transform* parent) {
  CloneMap map;
  std::vector<std::pair<GameObject*, bool>> activation;
  GameObject* copy = CloneShallow(*this, original, parent, map);
  CloneChildren(*this, original, *copy, map, activation);
  // References that pointed inside the original subtree now point inside the copy.
  auto remap = [&](const GameObject& object) {
    for (const auto& component : object.components()) {
      if (const auto* type = ComponentRegistry::Instance().FindFor(*component)) {
        for (const auto& [name, field] : type->fields) {
          if (field.remap) field.remap(*component, map);
        }
      }
    }
    return true;
  };
  copy->VisitSubtree(true, remap);
  // Written straight to the field so that nothing wakes here; the SetActive on the top copy then
  // brings the tree alive with its flags in place.
  for (auto& [object, active] : activation) object->activeSelf_ = active;
  copy->SetActive(original.activeSelf());
  return copy;
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroying_) return;
  // Set at once, so a second request in the same frame is ignored although the object lasts until
  // the flush.
  object->destroying_ = true;
  destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroying_) return;
  // The component's own flag is set only when it is destroyed, so it may be queued twice; the
  // flush checks each handle before using it.
  destroyComponentQueue_.emplace_back(component);
}

// Does not look at destroying_, so an object already queued by Destroy can still be removed at
// once.
void World::DestroyImmediate(GameObject* object) {
  if (!object) return;
  DestroyNow(*object);
}

// Finds active objects only. With a slash, as in "Canvas/Title", the first part must name a
// top-level object, and each one of that name is tried; without one, whole subtrees are searched
// in order.
GameObject* World::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view head = nameOrPath.substr(0, slash);
    for (const auto& root : root_->children()) {
      if (root->name() != head || !root->activeInHierarchy()) continue;
      Transform* found = root->transform().Find(nameOrPath.substr(slash + 1));
      if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
  }
  const GameObject* found = nullptr;
  for (const auto& root : root_->children()) {
    root->VisitSubtree(false, [&](const GameObject& object) {
      if (object.name() == nameOrPath && &object != root_.get()) found = &object;
      return found == nullptr;
    });
    if (found) break;
  }
  return const_cast<GameObject*>(found);
}

FrameList& World::FrameListOf(Component::Hook which) {
  switch (which) {
    case Component::kFixedUpdateHook:
      return frameLists_[0];
    case Component::kUpdateHook:
      return frameLists_[1];
    default:
      return frameLists_[2];
  }
}

void World::AddLive(Component& component) {
  // A new number each time the component comes alive; 0 means not live.
  component.liveOrder_ = nextLiveOrder_++;
  RefreshLiveHooks(component);
  if (!component.started_) startQueue_.push_back(&component);
}

// Brings the three lists in line with the component's LiveHooks(), so it is called only for the
// hooks it asks for.
void World::RefreshLiveHooks(Component& component) {
  if (component.liveOrder_ == 0) return;  // not live
  for (Component::Hook hook : {Component::kFixedUpdateHook, Component::kUpdateHook, Component::kLateUpdateHook}) {
    FrameList& list = FrameListOf(hook);
    if (component.LiveHooks() & hook) {
      list.Insert(component, component.liveOrder_);
    } else {
      list.Erase(component.liveOrder_);
    }
  }
}

void World::RemoveLive(Component& component) {
  if (component.liveOrder_ == 0) return;
  // The number is the key in the lists, so it is cleared only after the erasing.
  for (FrameList& list : frameLists_) list.Erase(component.liveOrder_);
  component.liveOrder_ = 0;
}

void World::ForgetComponent(Component& component) {
  RemoveLive(component);
  // The queue holds plain pointers, which must not outlast the component.
  std::erase(startQueue_, &component);
}

void World::RunStarts() {
  // Components enabled by a Start are started in the same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* component = startQueue_[i];
    if (!component || component->started_ || !component->live_) continue;
    // Set before the call, so a component that is disabled and enabled again by its own Start is
    // not queued a second time.
    component->started_ = true;
    GuardedCall(*component, "Start", [&] { component->Start(); });
  }
  // Those disabled before their turn stay queued until they are live again. Enabling adds a second
  // entry, but started_ lets Start run only once.
  std::erase_if(startQueue_, [](Component* c) { return c->started_; });
}

template <typename Hook>
void World::RunLive(Component::Hook which, Hook hook) {
  // Components that come alive during this pass wait for the next frame (after their Start).
  FrameListOf(which).Run(
      nextLiveOrder_,
      [&](Component& component) {
        // A component enabled during Update is already in the LateUpdate list when that pass
        // begins; this test holds it back until it has had its Start.
        if (component.started_) hook(component);
      },
      // Thousands of components are each read once a frame: the memory is asked for a few ahead.
      [](Component& ahead) { __builtin_prefetch(&ahead); });
}

void World::RunFixedSteps() {
  // Scaled time is added, so a timeScale of 0 stops fixed steps too. With the default step, a
  // frame of 1/30 s runs two and one of 1/120 s none, its time being carried over. fixedDeltaTime
  // has to be positive for the loop to end.
  fixedAccumulator_ += time_.deltaTime;
  // A tiny tolerance keeps exact multiples of the step from losing a step to rounding.
  while (fixedAccumulator_ + 1e-6f >= time_.fixedDeltaTime) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    RunLive(Component::kFixedUpdateHook, [](Component& c) { GuardedCall(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
    // Systems step after the components, so what a FixedUpdate sets counts in the same step.
    ForEachSystem([&](WorldSystem& system) { system.FixedStep(time_.fixedDeltaTime); });
  }
}

void World::Step(float unscaledDelta) {
  dispatcher_->Drain();
  time_.Advance(unscaledDelta);
  ForEachSystem([](WorldSystem& system) { system.BeginFrame(); });
  // Before the fixed steps and Update, so that a component's Start comes ahead of its first frame
  // hooks.
  RunStarts();
  RunFixedSteps();
  RunLive(Component::kUpdateHook, [](Component& c) { GuardedCall(c, "Update", [&] { c.Update(); }); });
  ForEachSystem([](WorldSystem& system) { system.AfterUpdate(); });
  RunLive(Component::kLateUpdateHook, [](Component& c) { GuardedCall(c, "LateUpdate", [&] { c.LateUpdate(); }); });
  FlushDestroyed();
}

void World::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step(Time::kFixedStep);
}

// Rounds up to whole frames: 0.5 s is 30 and 0.51 s is 31. The small subtraction keeps rounding
// noise from adding a frame; zero or less runs none.
void World::StepSeconds(double seconds) { StepFrames(static_cast<int>(std::ceil(seconds / Time::kFixedStep - 1e-6))); }

void World::FlushDestroyed() {
  // Destruction callbacks may ask for more destruction; it is handled in the same flush.
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    // Taken out of the member first, because callbacks may add to the queue while this batch is
    // being walked.
    auto components = std::move(destroyComponentQueue_);
    destroyComponentQueue_.clear();
    for (auto& component : components) {
      if (Component* c = component.Get()) DestroyComponentNow(*c);
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& object : objects) {
      // Empty when an earlier entry, such as its parent, has already taken the object down.
      if (GameObject* o = object.Get()) DestroyNow(*o);
    }
  }
}

// The component leaves the frame lists before its callbacks run, and systems let go of it while it
// still exists. Erasing it from its owner comes last, since that frees it.
void World::DestroyComponentNow(Component& component) {
  GameObject& owner = *component.owner_;
  component.destroying_ = true;
  owner.ComponentsChanged();
  ForgetComponent(component);
  if (component.live_) {
    // Cleared before the call, so the component already counts as not live inside OnDisable.
    component.live_ = false;
    GuardedCall(component, "OnDisable", [&] { component.OnDisable(); });
  }
  // A component that has not awoken gets no OnDestroy.
  if (component.awoken_) GuardedCall(component, "OnDestroy", [&] { component.OnDestroy(); });
  ReleaseBindings({&component});
  std::erase_if(owner.components_, [&](const auto& c) { return c.get() == &component; });
  owner.ComponentsChanged();  // its callbacks may have asked again
}

void World::DestroyNow(GameObject& object) {
  object.destroying_ = true;
  // Collected up front, so that callbacks changing the hierarchy do not disturb the walks below.
  std::vector<GameObject*> subtree;
  object.VisitSubtree(true, [&](const GameObject& o) {
    subtree.push_back(const_cast<GameObject*>(&o));
    return true;
  });
  for (GameObject* o : subtree) {
    o->destroying_ = true;
    o->activeInHierarchy_ = false;  // nothing created under it during its OnDestroy comes alive
    o->ComponentsChanged();
    for (auto& component : o->components_) {
      component->destroying_ = true;
      ForgetComponent(*component);
      if (component->live_) {
        component->live_ = false;
        GuardedCall(*component, "OnDisable", [&] { component->OnDisable(); });
      }
    }
  }
  // A separate pass: every OnDisable in the subtree has run before the first OnDestroy, and the
  // objects' memory is still there for it.
  for (GameObject* o : subtree) {
    for (auto& component : o->components_) {
      if (component->awoken_) GuardedCall(*component, "OnDestroy", [&] { component->OnDestroy(); });
    }
  }
  std::vector<const Object*> dying;
  for (GameObject* o : subtree) {
    dying.push_back(o);
    for (auto& component : o->components_) dying.push_back(component.get());
  }
  ReleaseBindings(std::move(dying));
  // The owning pointer that comes back is dropped here, which frees the object with everything
  // below it.
  if (GameObject* parent = object.parent_) parent->DetachChild(object);
}

void World::ReleaseBindings(std::vector<const Object*> dying) {
  // Sorted so that a system can look pointers up by binary search; std::less orders unrelated
  // pointers, which a plain < does not guarantee.
  std::sort(dying.begin(), dying.end(), std::less<const Object*>());
  ForEachSystem([&](WorldSystem& system) { system.Release(dying); });
}

}  // namespace engine
