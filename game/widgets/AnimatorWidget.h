#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class ComponentRegistry;
}  // namespace engine

namespace drovelGame {

// Plays animator states by name and reports, once, when the current state of its layer ends;
// with `IsDestory` the object goes away right after that report.
// Template fields: "Animer" (an animator, its own by default), "IsDestory".
class AnimatorWidget : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::Animator> Animer;
  bool IsDestory = false;

  // An inactive object plays nothing.
  void Play(const std::string& state);
  void Play(const std::string& state, Callback callback);
  void SetCallback(Callback callback) { finishCallback = std::move(callback); }
  // Freezes the animator where it is; Recover resumes it.
  void Pause();
  void Recover();
  // The layer whose end is reported; an unknown layer logs and falls back to layer 0.
  void AddStateInfo(int layer);

  int layerIndex() const { return _LayerIndex; }
  bool isPaused() const { return _IsPause; }

  void Awake() override;
  void Update() override;

 private:
  Callback finishCallback;
  int _LayerIndex = 0;
  bool _IsPause = false;
};

}  // namespace drovelGame
