#pragma once

#include "engine/core/Math.h"
#include "engine/mvc/Body.h"
#include "game/core/Singleton.h"
#include "game/core/UIView.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine::mvc {
class Facade;
}

namespace drovelGame {

// Every screen is a view registered here by name and shown or hidden by that name. Its first use
// creates the facade. Layers and screen metrics come with the screens.
class UIViewManager : public Singleton<UIViewManager> {
 public:
  using Callback = UIView::Callback;

  // A taken name logs and keeps the first view.
  virtual void RegisterView(const std::string& name, std::unique_ptr<UIView> view);
  // Builds the layers, once the views are registered.
  virtual void Init() {}

  // An unknown name logs and stops.
  virtual void ShowView(const std::string& name, Callback callback = {});
  // The notification is sent after the view is shown, and also when the name is unknown.
  virtual void ShowView(const std::string& name, const std::string& notification, engine::mvc::Body body,
                        Callback callback = {});
  void ShowView(const std::string& name, const std::string& notification, Callback callback = {}) {
    ShowView(name, notification, engine::mvc::Body{}, std::move(callback));
  }
  virtual void HideView(const std::string& name, Callback callback = {});
  // The notification is sent in every case.
  virtual void HideView(const std::string& name, const std::string& notification, Callback callback = {});

  // The registered view as T; null (logged) for an unknown name, null for another class.
  template <class T>
  T* GetView(const std::string& name) const {
    return dynamic_cast<T*>(FindView(name, "GetView is null:"));
  }

  // Moves the layer's transform to the world origin (the position is ignored).
  virtual void SetLayerPos(int key, engine::Vec3 position) {
    (void)key;
    (void)position;
  }

 protected:
  UIViewManager();

 private:
  void Show(const std::string& name, Callback callback);
  void Hide(const std::string& name, Callback callback);
  UIView* FindView(const std::string& name, const char* missingLog) const;

  engine::mvc::Facade& _facade;
  std::unordered_map<std::string, std::unique_ptr<UIView>> _viewDic;
};

}  // namespace drovelGame
