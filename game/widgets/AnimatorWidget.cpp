/*
 * Starts a state on an animator, polls its normalized time every update and, once that reaches 1,
 * runs the stored callback, destroys the object if asked to and goes idle. Play and Awake end the
 * idle state, so one start gives one report. The layer set by AddStateInfo is both the one played
 * and the one polled.
 */
#include "game/widgets/AnimatorWidget.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace drovelGame {

void AnimatorWidget::Register(engine::ComponentRegistry& registry) {
  registry.Register<AnimatorWidget>("AnimatorWidget")
      .Field("Animer", &AnimatorWidget::Animer)
      .Field("IsDestory", &AnimatorWidget::IsDestory);
}

void AnimatorWidget::Awake() {
  if (!Animer) Animer = gameObject().GetComponent<engine::Animator>();
  _IsPause = false;
  _LayerIndex = 0;
}

void AnimatorWidget::Play(const std::string& state) {
  engine::Animator* animator = Animer.Get();
  if (!animator) return;
  // Comes before the activity check, so a call on an inactive object still undoes an earlier
  // Pause.
  if (!animator->enabled()) animator->SetEnabled(true);
  if (!gameObject().activeInHierarchy()) return;
  animator->Play(state, _LayerIndex);
  _IsPause = false;
}

void AnimatorWidget::Play(const std::string& state, Callback callback) {
  // Stored before playing: if Play returns early, the callback stays in place for the next end
  // that Update sees.
  finishCallback = std::move(callback);
  Play(state);
}

void AnimatorWidget::Pause() {
  if (engine::Animator* animator = Animer.Get()) animator->SetEnabled(false);
}

void AnimatorWidget::Recover() {
  if (engine::Animator* animator = Animer.Get()) animator->SetEnabled(true);
}

void AnimatorWidget::AddStateInfo(int layer) {
  engine::Animator* animator = Animer.Get();
  if (animator && layer >= 0 && layer < animator->layerCount()) {
    _LayerIndex = layer;
    return;
  }
  _LayerIndex = 0;
  engine::log::Warn("动画层数错误：{}", layer);
}

void AnimatorWidget::Update() {
  // Means that the end has been reported. Pause leaves this flag alone and only disables the
  // animator, whose time then stands still.
  if (_IsPause) return;
  engine::Animator* animator = Animer.Get();
  // A looping state counts as ended after its first round, since its time runs on past 1.
  if (!animator || animator->GetCurrentNormalizedTime(_LayerIndex) < 1) return;
  // Taken out before the call, so that a callback that stores another one never replaces itself
  // while it runs; what it stored is dropped with the slot below.
  Callback finished = std::move(finishCallback);
  if (finished) finished();
  finishCallback = nullptr;
  if (IsDestory) world().Destroy(&gameObject());
  _IsPause = true;
}

}  // namespace drovelGame
