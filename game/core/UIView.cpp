/*
 * Runs a view's life: CreateView builds its root, OnShow loads and initialises it once and
 * activates it, and OnHide deactivates it. Hide and HideLater end in OnHide after a tween or a
 * timer. A count raised by each OnShow lets a late ending see that it is out of date.
 */
#include "game/core/UIView.h"

#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace drovelGame {

namespace {
constexpr float kScaleSeconds = 0.3f;
}

void UIView::OnShow(Callback callback) {
  (void)callback;
  // Comes first, so a hide still under way cannot switch off the view being shown.
  CancelPendingHides();
  if (!_IsLoad) OnLoad();
  if (!_IsInit) OnInit();
  if (!_IsShow) {
    _IsShow = true;
    if (engine::GameObject* root = Root()) root->SetActive(true);
  }
}

void UIView::OnHide(Callback callback) {
  (void)callback;
  if (!_IsShow) return;
  _IsShow = false;
  if (engine::GameObject* root = Root()) root->SetActive(false);
}

void UIView::FitToParent(engine::Transform& tran) {
  GameUtils::SetTranOrigin(tran);
  if (engine::RectTransform* rect = engine::RectTransform::Find(tran.gameObject())) GameUtils::SetUIStretch(*rect);
}

void UIView::CreateView(std::string_view path, engine::Transform* parent) {
  engine::log::Info("Create View : {}", path);
  engine::World* scene = parent ? &parent->gameObject().world() : engine::World::Current();
  if (!scene) {
    engine::log::Error("Create View without a scene: {}", path);
    return;
  }
  engine::GameObject* root = scene->Instantiate(path, parent);
  _Root = root;
  if (parent) FitToParent(root->transform());
}

void UIView::Show(engine::Transform& target, engine::Vec3 to) {
  target.SetLocalScale({0, 0, 0});
  target.gameObject().world().tweens().Scale(target, to, kScaleSeconds).SetEase(engine::Ease::OutBack);
}

void UIView::Hide(engine::Transform& target, Callback callback) {
  // Finished tweens are dropped here, so the list does not grow with each hide.
  std::erase_if(hideTweens_, [](const engine::Tween& tween) { return !tween.IsActive(); });
  hideTweens_.push_back(target.gameObject()
                            .world()
                            .tweens()
                            .Scale(target, 0.f, kScaleSeconds)
                            .SetEase(engine::Ease::InOutBack)
                            .OnComplete(HideEnd(std::move(callback))));
}

void UIView::HideLater(float seconds, Callback callback) {
  Callback end = HideEnd(std::move(callback));
  engine::World* scene = world();
  if (!scene) {
    end();  // no clock to wait on
    return;
  }
  scene->timers().Once(seconds, std::move(end), Root());
}

UIView::Callback UIView::HideEnd(Callback callback) {
  // The weak pointer tells whether the view still lives before `this` is touched. A hide begun at
  // count 3 does nothing once a new show has made it 4. The qualified call runs this class's
  // OnHide, not an override.
  return
      [this, shows = std::weak_ptr<unsigned>(showCount_), showsAtStart = *showCount_, callback = std::move(callback)] {
        const std::shared_ptr<unsigned> live = shows.lock();
        if (!live || *live != showsAtStart) return;
        UIView::OnHide({});
        if (callback) callback();
      };
}

void UIView::CancelPendingHides() {
  // Raising the count disarms waiting timers, which are not cancelled; the tweens are killed as
  // well, so they stop scaling their targets.
  ++*showCount_;
  for (engine::Tween& tween : hideTweens_) tween.Kill();
  hideTweens_.clear();
}

engine::World* UIView::world() const {
  if (engine::GameObject* root = Root()) return &root->world();
  return engine::World::Current();
}

}  // namespace drovelGame
