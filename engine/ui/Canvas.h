#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Drawable.h"
#include "engine/ui/RectLink.h"

namespace engine {

class ComponentRegistry;
class GameObject;
class GraphicRaycaster;
struct Screen;

// The screen's size in pixels, at least one on each side so that layout never divides by zero.
Vec2 ScreenPixels(const Screen& screen);

// A surface that widgets are laid out and drawn on. A root canvas (one with no canvas above it)
// covers the screen: its rectangle is the screen size divided by the scale factor of a
// CanvasScaler on the same object (1 without one), so that layout in canvas units does not
// depend on the window size. A nested canvas is a sorting group inside its root: it draws and
// takes touches at its parent canvas's sorting order unless it overrides it with its own.
//
// Screen space overlay: the canvas's world space is the screen in pixels (from the lower-left).
// Screen space camera: the canvas lies on an orthographic camera's view, so that widgets and
// play-field sprites share world coordinates; the camera's centre and half height are handed in.
class Canvas : public Component, public Drawable {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  Canvas() = default;
  Canvas(const Canvas& other);

  static void Register(ComponentRegistry& registry);
  // The nearest enabled canvas on the object or above it; null outside any canvas.
  static Canvas* Enclosing(const GameObject& object);

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  // The camera of ScreenSpaceCamera: the world point at the centre of the screen and the half
  // height of its view in world units.
  void SetRenderCamera(Vec2 center, float orthographicSize);

  // The order this canvas draws and takes touches in: higher is on top. A nested canvas takes
  // its parent canvas's order unless it overrides it; setting an order overrides.
  int sortingOrder() const override;
  void SetSortingOrder(int order);
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Screen pixels per canvas unit (of the root canvas).
  float scaleFactor() const;
  // Canvas units per world unit that an image's sprite is measured against (native size).
  float referencePixelsPerUnit = 100;

  // Between screen pixels and this canvas's world space (through the root canvas).
  Vec3 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec3 world) const;

  // A canvas stands in the draw order for all of its widgets (those whose nearest canvas it is).
  bool IsDrawn() const override { return true; }

  // The raycaster that lets this canvas take touches, when one is enabled on the object.
  GraphicRaycaster* raycaster() const;

  // Lays a root canvas out over the current screen; nested canvases ignore it.
  void ApplyScreen();
  // ApplyScreen when the screen changed size since the last time. Layout queries and the start
  // of every frame call it, so a window resized at any time is followed before it is seen.
  void FollowScreen();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class GraphicRaycaster;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Vec2 cameraCenter_{};
  float orthographicSize_ = 9.6f;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
  int appliedWidth_ = 0, appliedHeight_ = 0;  // the screen last laid out for
  Ref<GraphicRaycaster> raycaster_;
  RectLink<Canvas> link_;
};

}  // namespace engine
