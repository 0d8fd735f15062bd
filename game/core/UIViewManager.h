#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/mvc/Body.h"
#include "game/core/Singleton.h"
#include "game/core/UIView.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class Transform;
class World;
namespace mvc {
class Facade;
}
}  // namespace engine

namespace drovelGame {

// Every screen is a view registered here by name and shown or hidden by that name. Views are built
// under the layers that Init creates: canvases on the main canvas and plain objects for the play
// field's sprites, drawn together by sorting order (a layer's key). The first use creates the facade.
class UIViewManager : public Singleton<UIViewManager> {
 public:
  using Callback = UIView::Callback;

  // Layer keys, which are also the layers' sorting orders.
  static constexpr int LAYER_LONG = 1;
  static constexpr int LAYER_SPRITE = 40;
  static constexpr int LAYER_MID = 60;
  static constexpr int LAYER_SHORT = 80;
  static constexpr int LAYER_SHORTEST = 90;
  static constexpr int LAYER_TOP = 100;
  static constexpr int LAYER_TOP_TIP = 120;
  static constexpr int LAYER_UI_130 = 130;
  static constexpr int LAYER_SPRITE_SHORT = 110;

  enum class Type { UI = 0, Sprite = 1 };
  struct GameLayer {
    int Layer = 0;
    engine::Ref<engine::GameObject> Obj;  // the layer's object; its transform is the parent of what lives on it
  };

  // Half the screen width in world units (widgets and sprites share them), set by Init.
  static inline float Screen_WF = 0;

  // Finds (or makes) the main camera and canvas, puts the canvas on the camera's view, builds the
  // layers from "GameUI/UILayer" and takes the screen metrics. Once, after the views are registered.
  virtual void Init();

  // A taken name logs and keeps the first view.
  virtual void RegisterView(const std::string& name, std::unique_ptr<UIView> view);
  // An unknown name logs; nothing in the game removes a view.
  void RemoveView(const std::string& name);

  // An unknown name logs and stops.
  virtual void ShowView(const std::string& name, Callback callback = {});
  // The notification is sent after the view is shown (so that a mediator registered by its first
  // show receives it), and also when the name is unknown.
  virtual void ShowView(const std::string& name, const std::string& notification, engine::mvc::Body body,
                        Callback callback = {});
  void ShowView(const std::string& name, const std::string& notification, Callback callback = {}) {
    ShowView(name, notification, engine::mvc::Body{}, std::move(callback));
  }
  // Each in order, without callbacks.
  void ShowView(const std::vector<std::string>& names);
  virtual void HideView(const std::string& name, Callback callback = {});
  // The notification is sent in every case.
  virtual void HideView(const std::string& name, const std::string& notification, Callback callback = {});
  void HideViews(const std::vector<std::string>& names);

  // The registered view as T; null (logged) for an unknown name, null for another class.
  template <class T>
  T* GetView(const std::string& name) const {
    return dynamic_cast<T*>(FindView(name, "GetView is null:"));
  }

  // The layer's transform; an unknown key logs and answers the one shared "ErrorObj" (null only
  // when there is no scene at all).
  engine::Transform* GetLayerTran(int key);
  // The layer's sorting order (its key); an unknown key logs and answers 1.
  int GetLayerOrder(int key) const;
  // Moves the layer to the world origin (the position is ignored).
  virtual void SetLayerPos(int key, engine::Vec3 position);
  // Shakes the layer's local position around the origin, where it ends.
  void LayerShake(int key, float duration, engine::Vec3 strength, int vibrato, float randomness, bool fadeOut);
  // Shakes the layer's position; when done the layer is put back at its local origin and
  // `callback`, if any, runs.
  void LayerShake(int key, float duration, engine::Vec3 strength, int vibrato, float randomness, bool snapping,
                  bool fadeOut, Callback callback);

  // Screen metrics, as Init took them.
  float uiHeight() const { return uiHeight_; }
  float screenHeight() const { return screenHeight_; }
  float screenWide() const { return screenWide_; }
  float screenScale() const { return screenScale_; }
  float originalHeight() const { return originalHeight_; }
  float uiHeightHalf() const { return uiHeight_ * 0.5f; }
  float screenHeightHalf() const { return screenHeight_ * 0.5f; }
  float screenWideHalf() const { return screenWide_ * 0.5f; }
  float originalHeightHalf() const { return originalHeight_ * 0.5f; }
  // The screen's width in canvas units, from the current screen.
  float GetScreenWide() const;
  engine::Camera* mainCamera() const { return _mainCamera.Get(); }
  engine::Canvas* mainCanvas() const { return _mainCanvas.Get(); }

  void SetPropertyViewShow(bool isShow) { isPropertyViewShow = isShow; }
  bool GetPropertyViewShow() const { return isPropertyViewShow; }

 protected:
  UIViewManager();

 private:
  void Show(const std::string& name, Callback callback);
  void Hide(const std::string& name, Callback callback);
  UIView* FindView(const std::string& name, const char* missingLog) const;
  void AddLayer(engine::World& world, engine::Canvas& mainCanvas, int key, Type type);

  float uiHeight_ = 0;
  float screenHeight_ = 0;
  float screenWide_ = 0;
  float screenScale_ = 0;
  float originalHeight_ = 0;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::Canvas> _mainCanvas;
  std::unordered_map<int, GameLayer> _layerDic;
  std::unordered_map<std::string, std::unique_ptr<UIView>> _viewDic;
  engine::mvc::Facade& _facade;
  bool isPropertyViewShow = false;
  engine::Ref<engine::GameObject> errorObj_;
};

}  // namespace drovelGame
