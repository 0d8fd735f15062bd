#include "game/core/UIViewManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/CoreServices.h"

#include <string>
#include <utility>

namespace drovelGame {

namespace {

// The camera of the play field and the widgets; a scene that has none gets one where a camera
// stands by default, looking at the origin from in front of every layer.
engine::Camera& MainCamera(engine::World& world) {
  if (engine::Camera* camera = engine::Camera::Main(world)) return *camera;
  engine::GameObject* eye = world.CreateObject("MainCamera");
  eye->SetTag("MainCamera");
  eye->transform().SetPosition({0, 0, -10});
  return *eye->AddComponent<engine::Camera>();
}

// The root canvas "MainCanvas", with a scaler for the reference resolution; made when missing.
engine::Canvas& MainCanvas(engine::World& world) {
  // Each piece is added only when absent, so a canvas already in the scene keeps its own
  // components. Init relies on the scaler being there, as it reads the reference resolution from
  // it without a null check.
  engine::GameObject* object = world.Find("MainCanvas");
  if (!object) object = world.CreateObject("MainCanvas");
  if (!object->GetComponent<engine::CanvasScaler>()) object->AddComponent<engine::CanvasScaler>();
  engine::Canvas* canvas = object->GetComponent<engine::Canvas>();
  return canvas ? *canvas : *object->AddComponent<engine::Canvas>();
}

// Key 130 gives "LayerUI_130".
std::string LayerName(int key) { return "LayerUI_" + std::to_string(key); }

}  // namespace

UIViewManager::UIViewManager() : _facade(ApplicationFacade::Instance()) {}

// Without a scene it returns before anything is set, so the metrics stay 0 and no layer exists.
// Each call builds a new set of layers and points _layerDic at it, which is why it is meant to run
// once.
void UIViewManager::Init() {
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::log::Error("UIViewManager Init without a scene");
    return;
  }
  engine::Camera& camera = MainCamera(*world);
  engine::Canvas& canvas = MainCanvas(*world);
  _mainCamera = &camera;
  _mainCanvas = &canvas;
  // Widgets and sprites share world units: fly-ins aim sprites at widgets and back.
  canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  // The canvas scale is read only after the render mode and camera are set, and every metric that
  // uses screenScale_ follows from it.
  canvas.SetRenderCamera(camera.transform().position().xy(), camera.orthographicSize());
  screenScale_ = canvas.transform().localScale().x;

  // The order here is only the order of creation; what draws above what comes from the key, so
  // LAYER_SPRITE (40) may stand after LAYER_TOP_TIP (120).
  constexpr std::pair<int, Type> kLayers[] = {
      {LAYER_LONG, Type::UI},       {LAYER_MID, Type::UI},
      {LAYER_SHORT, Type::UI},      {LAYER_SHORTEST, Type::UI},
      {LAYER_TOP, Type::UI},        {LAYER_TOP_TIP, Type::UI},
      {LAYER_SPRITE, Type::Sprite}, {LAYER_SPRITE_SHORT, Type::Sprite},
      {LAYER_UI_130, Type::UI},
  };
  for (const auto& [key, type] : kLayers) AddLayer(*world, canvas, key, type);

  const engine::Screen& screen = world->screen();
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  // Pixels become units at 100 to one: a height of 1920 gives 19.2.
  screenHeight_ = height / 100;
  screenWide_ = width / 100;
  // Dividing by 0.01 multiplies by 100, so a canvas scale of 0.01 and a height of 1920 give 1920.
  uiHeight_ = screenScale_ * height / 0.01f;
  originalHeight_ = canvas.gameObject().GetComponent<engine::CanvasScaler>()->referenceResolution().y / 100;
  // With a canvas scale of 0.01 and a width of 1080 this is 1080 / 100 * 0.5 = 5.4.
  Screen_WF = screenScale_ * width / 0.01f / 100 * 0.5f;
}

// A UI layer is a child of the main canvas and takes the key as its sorting order; a sprite layer
// is a plain scene object that carries the key as its local z. Either way the key finds it again
// in _layerDic.
void UIViewManager::AddLayer(engine::World& world, engine::Canvas& mainCanvas, int key, Type type) {
  engine::GameObject* layer = nullptr;
  if (type == Type::UI) {
    layer = world.Instantiate("GameUI/UILayer", &mainCanvas.transform());
    engine::Canvas* canvas = layer->GetComponent<engine::Canvas>();
    if (!canvas) canvas = layer->AddComponent<engine::Canvas>();  // the template was missing
    UIView::FitToParent(layer->transform());
    canvas->SetSortingOrder(key);
    layer->AddComponent<engine::GraphicRaycaster>();
    layer->SetName(LayerName(key));
  } else {
    layer = world.CreateObject(LayerName(key));
    layer->transform().SetLocalPosition({0, 0, static_cast<float>(key)});
  }
  _layerDic[key] = GameLayer{key, layer};
}

// The manager takes ownership in every case, so a view refused for a taken name is destroyed on
// return. OnRegister runs before the view is stored, so a lookup of its own name from there finds
// nothing.
void UIViewManager::RegisterView(const std::string& name, std::unique_ptr<UIView> view) {
  if (_viewDic.contains(name)) {
    engine::log::Warn("View register is contain:{}", name);
    return;
  }
  if (!view) return;
  view->OnRegister();
  _viewDic.emplace(name, std::move(view));
}

void UIViewManager::RemoveView(const std::string& name) {
  auto found = _viewDic.find(name);
  if (found == _viewDic.end()) {
    engine::log::Warn("View register is null:{}", name);
    return;
  }
  // The view is still registered while OnRemove runs; the erase then destroys it, and its pending
  // hides end without their callbacks.
  found->second->OnRemove();
  _viewDic.erase(found);
}

void UIViewManager::ShowView(const std::string& name, Callback callback) { Show(name, std::move(callback)); }

void UIViewManager::ShowView(const std::string& name, const std::string& notification, engine::mvc::Body body,
                             Callback callback) {
  Show(name, std::move(callback));
  _facade.SendNotification(notification, std::move(body));
}

void UIViewManager::ShowView(const std::vector<std::string>& names) {
  for (const std::string& name : names) ShowView(name);
}

void UIViewManager::HideView(const std::string& name, Callback callback) { Hide(name, std::move(callback)); }

void UIViewManager::HideView(const std::string& name, const std::string& notification, Callback callback) {
  Hide(name, std::move(callback));
  _facade.SendNotification(notification);
}

void UIViewManager::HideViews(const std::vector<std::string>& names) {
  for (const std::string& name : names) HideView(name);
}

// ClickAndShowView is told only about registered views, after OnShow has returned, and is skipped
// while there are no current services.
void UIViewManager::Show(const std::string& name, Callback callback) {
  UIView* view = FindView(name, "ShowView is null:");
  if (view == nullptr) return;
  view->OnShow(std::move(callback));
  if (CoreServices* services = CoreServices::Current()) services->ClickAndShowView(name);
}

void UIViewManager::Hide(const std::string& name, Callback callback) {
  if (UIView* view = FindView(name, "HideView is null:")) view->OnHide(std::move(callback));
}

// missingLog is the start of the warning and tells which request failed. The view stays owned by
// _viewDic, so the pointer is good only until RemoveView.
UIView* UIViewManager::FindView(const std::string& name, const char* missingLog) const {
  auto found = _viewDic.find(name);
  if (found == _viewDic.end()) {
    engine::log::Warn("{}{}", missingLog, name);
    return nullptr;
  }
  return found->second.get();
}

engine::Transform* UIViewManager::GetLayerTran(int key) {
  if (auto found = _layerDic.find(key); found != _layerDic.end()) {
    // A layer whose object is gone is treated like an unknown key.
    if (engine::GameObject* layer = found->second.Obj.Get()) return &layer->transform();
  }
  engine::log::Warn("GetLayerTran Key is not contains:{}", key);
  if (!errorObj_) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    errorObj_ = world->CreateObject("ErrorObj");
  }
  return &errorObj_->transform();
}

int UIViewManager::GetLayerOrder(int key) const {
  // The key is the answer itself, so this holds even when the layer's object is gone.
  if (_layerDic.contains(key)) return key;
  engine::log::Warn("GetLayerOrder Key is not contains:{}", key);
  return 1;
}

void UIViewManager::SetLayerPos(int key, engine::Vec3 position) {
  (void)position;
  if (engine::Transform* layer = GetLayerTran(key)) layer->SetPosition({0, 0, 0});
}

void UIViewManager::LayerShake(int key, float duration, engine::Vec3 strength, int vibrato, float randomness,
                               bool fadeOut) {
  engine::Transform* layer = GetLayerTran(key);
  if (!layer) return;
  engine::GameObject& object = layer->gameObject();
  // The shake starts from a fixed zero, not from where the layer stands. The setter holds a Ref
  // because the layer can be destroyed while the tween still runs.
  object.world().tweens().Shake(
      &object, [] { return engine::Vec3{}; },
      [ref = engine::Ref<engine::GameObject>(&object)](engine::Vec3 at) {
        if (engine::GameObject* shaken = ref.Get()) shaken->transform().SetLocalPosition(at);
      },
      duration, strength, vibrato, randomness, fadeOut);
}

// Without a layer transform, which means without a scene, it returns at once and the callback
// never runs.
void UIViewManager::LayerShake(int key, float duration, engine::Vec3 strength, int vibrato, float randomness,
                               bool snapping, bool fadeOut, Callback callback) {
  engine::Transform* layer = GetLayerTran(key);
  if (!layer) return;
  engine::GameObject& object = layer->gameObject();
  object.world()
      .tweens()
      .ShakePosition(*layer, duration, strength, vibrato, randomness, snapping, fadeOut)
      .OnComplete([ref = engine::Ref<engine::GameObject>(&object), callback = std::move(callback)] {
        // The layer may be gone by now; the callback runs all the same.
        if (engine::GameObject* shaken = ref.Get()) shaken->transform().SetLocalPosition({0, 0, 0});
        if (callback) callback();
      });
}

// Uses the width of the moment but the scale Init took, so it is 0 before Init. Without a scene
// the reference width stands in.
float UIViewManager::GetScreenWide() const {
  const engine::World* world = engine::World::Current();
  const int width = world ? world->screen().width : engine::Screen::kReferenceWidth;
  return screenScale_ * static_cast<float>(width) / 0.01f;
}

}  // namespace drovelGame
