#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace drovelGame {

// Base of every view: a screen that is built from its template, bound and given its mediator on
// its first show, and from then on only shown and hidden.
//
// A hide that takes time (Hide's scale-out, HideLater) is pending until it ends; a show in the
// meantime cancels it, so the view stays shown and the pending hide's callback never runs. A
// cancelled scale-out stops where it was; the view's show brings the panel back (Show).
class UIView {
 public:
  using Callback = std::function<void()>;

  UIView() = default;
  UIView(const UIView&) = delete;
  UIView& operator=(const UIView&) = delete;
  virtual ~UIView() = default;

  bool IsInit() const { return _IsInit; }
  bool IsLoad() const { return _IsLoad; }
  bool IsShow() const { return _IsShow; }
  // The screen's root object; null before the view is loaded, for a view without a screen, or
  // once the scene that held it is gone.
  engine::GameObject* Root() const { return _Root.Get(); }

  // First show, after OnLoad: marks the view initialised. A view calls it first, then binds its
  // widgets under Root() and registers its mediator.
  virtual void OnInit() { _IsInit = true; }
  // First show: marks the view loaded. A view calls it first, then CreateView.
  virtual void OnLoad() { _IsLoad = true; }
  // Cancels a pending hide; loads and initialises on the first show; a hidden view is marked
  // shown and its root activated. The base ignores callback.
  virtual void OnShow(Callback callback);
  // A shown view is marked hidden and its root deactivated. The base ignores callback.
  virtual void OnHide(Callback callback);
  // Empty in the base.
  virtual void OnDestory() {}
  // Called by the view manager when the view is registered; empty in the base.
  virtual void OnRegister() {}
  // Called by the view manager when the view is removed; empty in the base.
  virtual void OnRemove() {}

  // Resets the local position, rotation and scale, and stretches a screen element (an object with
  // a rect transform) over its parent.
  static void FitToParent(engine::Transform& tran);

 protected:
  // Logs "Create View : " + path and makes the root from the template at `path`, fitted to
  // `parent` when given. A missing template is logged and gives an empty root.
  void CreateView(std::string_view path, engine::Transform* parent);
  // Scales the target from zero up to `to` in 0.3 s.
  void Show(engine::Transform& target, engine::Vec3 to);
  // Scales the target down to zero in 0.3 s, then runs the base hide and the callback.
  void Hide(engine::Transform& target, Callback callback);
  // Runs the base hide and then the callback after `seconds` of scaled time, for a view whose own
  // hide animation plays first.
  void HideLater(float seconds, Callback callback = {});

 private:
  // The base hide and then the callback, unless the view is gone or was shown since the hide began.
  Callback HideEnd(Callback callback);
  void CancelPendingHides();
  engine::World* world() const;

  bool _IsInit = false;
  bool _IsLoad = false;
  bool _IsShow = false;
  engine::Ref<engine::GameObject> _Root;
  // Counts the shows; a pending hide ends only while the count is the one it began with. Its
  // callbacks hold the count weakly, so they do nothing once the view is gone.
  std::shared_ptr<unsigned> showCount_ = std::make_shared<unsigned>(0);
  // The scale-outs of pending hides, killed by a show so that they stop shrinking the screen.
  std::vector<engine::Tween> hideTweens_;
};

}  // namespace drovelGame
