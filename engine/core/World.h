#pragma once

#include "engine/core/FrameList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"
#include "engine/util/MainThreadDispatcher.h"
#include "engine/util/Random.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioBackend;
class Input;
class Physics2D;
class TimerScheduler;
class TweenManager;
class UiSystem;

// The scene and its frame loop. One frame (`Step`) runs, in order:
//   0. work handed to the main thread (network answers, ad results, Java messages) runs,
//   1. time advances (scaled by the time scale),
//   2. the finger's input of the frame is taken and the widgets get their pointer events,
//   3. Start of components enabled since the last frame,
//   4. fixed steps of 1/60 s of scaled time: FixedUpdate, then the physics step and its contacts,
//   5. Update of every live component, in the order they were enabled,
//   6. timers, then tweens (so both see this frame's Update; LateUpdate sees their results),
//   7. LateUpdate,
//   8. destruction asked for during the frame takes effect; the timers owned by what is destroyed
//      are cancelled and the tweens driving it are killed.
// Headless, the caller steps fixed frames of 1/60 s, so that the same inputs give the same run.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the game runs in (the most recently created one still alive).
  static World* Current();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  // The parts of the world that live in higher engine folders; each accessor is defined in its
  // folder (see WorldSystem), so using one links that folder.
  TimerScheduler& timers();
  TweenManager& tweens();
  // The game's one random source.
  Random& random() { return random_; }

  // A new active object under `parent` (the scene root when null).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // An instance of the template at a resource path ("GameObject/Venom/Venom0"); a missing or
  // malformed template is logged and gives an empty object.
  GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);
  // A copy of an object and its subtree, with references inside the subtree pointing to the copy.
  GameObject* Clone(const GameObject& original, Transform* parent = nullptr);

  // Destruction takes effect at the end of the current frame (or of the next frame when asked
  // between frames): OnDisable, then OnDestroy on every component of the subtree, then the memory
  // is freed and weak references read null.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Takes effect at once; for tear-down outside the frame loop.
  void DestroyImmediate(GameObject* object);

  // An active object by name, or by path from a root ("Canvas/BtnStart"); nullptr if none.
  GameObject* Find(std::string_view nameOrPath) const;
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return root_->children(); }

  // Moves an object under a new parent (null: the scene root), last among its siblings.
  // Refused (logged) when the new parent is the object itself or one of its descendants.
  bool Reparent(GameObject& object, GameObject* newParent);
  // Counts the objects put under a parent so far; when it has not moved, nobody's ancestors changed.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  TemplateLibrary& templates() { return templates_; }
  // Other threads post here; the queue is drained at the start of every frame.
  MainThreadDispatcher& dispatcher() { return *dispatcher_; }
  // The same queue for holders that may outlive the world: it reads expired once the world is gone.
  std::weak_ptr<MainThreadDispatcher> dispatcherHandle() const { return dispatcher_; }

  // The window's size in pixels; headless, the reference size.
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  // Where audio sources play; headless, a backend that keeps silent. Set it before sounds play.
  AudioBackend& audio();
  // Null puts the silent backend back.
  void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
  // The finger, fed by the backend or a test.
  Input& input();
  // Canvases, pointer events and text metrics of the widgets.
  UiSystem& ui();
  Physics2D& physics();

  // The system in `slot`, made as a `System` (constructed from the world) on first use.
  template <class System>
  System& SystemIn(WorldSystem::Slot slot) {
    std::unique_ptr<WorldSystem>& held = systems_[slot];
    if (!held) held = std::make_unique<System>(*this);
    return static_cast<System&>(*held);
  }

  void Step(float unscaledDelta);
  void StepFrames(int frames);
  // Whole fixed frames covering `seconds`.
  void StepSeconds(double seconds);

 private:
  friend class Component;
  friend class GameObject;

  void AddLive(Component& component);
  void RemoveLive(Component& component);
  // The component's frame hooks changed while it may be in the frame's list.
  void RefreshLiveHooks(Component& component);
  void RunStarts();
  void RunFixedSteps();
  template <typename Hook>
  void RunLive(Component::Hook which, Hook hook);
  FrameList& FrameListOf(Component::Hook which);
  void FlushDestroyed();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void ForgetComponent(Component& component);
  // Cancels the timers and kills the tweens bound to objects about to be freed.
  void ReleaseBindings(std::vector<const Object*> dying);
  template <typename Hook>
  void ForEachSystem(Hook hook);

  Time time_;
  Random random_;
  // Freed after the objects, which may still use them while they are destroyed.
  std::array<std::unique_ptr<WorldSystem>, WorldSystem::kSlotCount> systems_;
  float fixedAccumulator_ = 0;
  std::unique_ptr<GameObject> root_;
  // One list per frame hook: FixedUpdate, Update, LateUpdate.
  std::array<FrameList, 3> frameLists_;
  uint64_t nextLiveOrder_ = 1;  // the place of the next component to come alive
  std::vector<Component*> startQueue_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;
  TemplateLibrary templates_;
  Screen screen_;
  std::shared_ptr<MainThreadDispatcher> dispatcher_ = std::make_shared<MainThreadDispatcher>();
  World* previousCurrent_ = nullptr;
  uint64_t hierarchyVersion_ = 0;
};

}  // namespace engine
