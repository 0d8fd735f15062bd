#pragma once

#include <functional>

namespace drovelGame {

// Base of every view: a screen that is loaded and initialised on its first show.
class UIView {
 public:
  using Callback = std::function<void()>;

  virtual ~UIView() = default;

  bool IsInit() const { return _IsInit; }
  bool IsLoad() const { return _IsLoad; }
  bool IsShow() const { return _IsShow; }

  // Marks the view initialised; a view binds its widgets and registers its mediator after it.
  virtual void OnInit() { _IsInit = true; }
  // Marks the view loaded; a view builds its screen after it.
  virtual void OnLoad() { _IsLoad = true; }
  // Loads and initialises on the first show, then marks the view shown. The base ignores callback.
  virtual void OnShow(Callback callback);
  // Marks the view hidden. The base ignores callback.
  virtual void OnHide(Callback callback);
  virtual void OnDestory() {}
  // Called by the view manager when the view is registered and removed; empty in the base.
  virtual void OnRegister() {}
  virtual void OnRemove() {}

 private:
  bool _IsInit = false;
  bool _IsLoad = false;
  bool _IsShow = false;
};

}  // namespace drovelGame
