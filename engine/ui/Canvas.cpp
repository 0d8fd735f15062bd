/*
 * Fits a root canvas to the screen and converts points between screen pixels and world space.
 * ApplyScreen does the fitting when the canvas is enabled or its render settings change, and
 * FollowScreen repeats it once the screen size differs from the one last applied. A nested canvas
 * is not fitted: its scale factor and conversions come from the outermost canvas, reached through
 * Enclosing.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FieldSetter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Each side is at least 1, because callers divide by the height.
Vec2 ScreenPixels(const Screen& screen) {
  return {static_cast<float>(std::max(screen.width, 1)), static_cast<float>(std::max(screen.height, 1))};
}

// The link, the raycaster and the applied screen size are left out: Awake and ApplyScreen set them
// for the copy's own object.
Canvas::Canvas(const Canvas& other)
    : Component(other),
      Drawable(other),
      referencePixelsPerUnit(other.referencePixelsPerUnit),
      renderMode_(other.renderMode_),
      cameraCenter_(other.cameraCenter_),
      orthographicSize_(other.orthographicSize_),
      sortingOrder_(other.sortingOrder_),
      overrideSorting_(other.overrideSorting_),
      scaleFactor_(other.scaleFactor_) {}

void Canvas::Register(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas")
      .Setter("renderMode", SetterOf(&Canvas::SetRenderMode))
      .Setter("sortingOrder", SetterOf(&Canvas::SetSortingOrder))
      .Setter("overrideSorting", SetterOf(&Canvas::SetOverrideSorting))
      .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
}

// The search starts at the object itself, and a disabled canvas is passed over in favour of one
// further up.
Canvas* Canvas::Enclosing(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    const RectTransform* rt = RectTransform::Find(*at);
    Canvas* canvas = rt ? rt->links().canvas : nullptr;
    if (canvas && canvas->enabled()) return canvas;
  }
  return nullptr;
}

void Canvas::Awake() {
  link_.Link(*this, &RectTransform::Links::canvas);
  if (!raycaster_) raycaster_ = gameObject().GetComponent<GraphicRaycaster>();
}

void Canvas::OnEnable() {
  world().ui().AddCanvas(*this);
  ApplyScreen();
}

void Canvas::OnDisable() { world().ui().RemoveCanvas(*this); }

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  ApplyScreen();
}

void Canvas::SetRenderCamera(Vec2 center, float orthographicSize) {
  cameraCenter_ = center;
  // Zero, a negative size or NaN keeps the previous size, as WorldToScreen divides by it.
  orthographicSize_ = orthographicSize > 0 ? orthographicSize : orthographicSize_;
  ApplyScreen();
}

int Canvas::sortingOrder() const {
  if (overrideSorting_) return sortingOrder_;
  const GameObject* parent = gameObject().parent();
  const Canvas* above = parent ? Enclosing(*parent) : nullptr;
  // Recurses upwards: under a root of order 5, a nested canvas holding 2 reports 5, or 2 once it
  // overrides.
  return above ? above->sortingOrder() : sortingOrder_;
}

void Canvas::SetSortingOrder(int order) {
  sortingOrder_ = order;
  // Without this a nested canvas would go on reporting the order inherited from above.
  overrideSorting_ = true;
}

bool Canvas::isRootCanvas() const {
  const GameObject* parent = gameObject().parent();
  return !parent || !Enclosing(*parent);
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (const GameObject* parent = gameObject().parent(); parent;) {
    Canvas* above = Enclosing(*parent);
    if (!above) break;
    root = above;
    parent = above->gameObject().parent();
  }
  return root;
}

// The root catches up with a resized screen first, so the factor is not that of the old size.
float Canvas::scaleFactor() const {
  Canvas* root = rootCanvas();
  root->FollowScreen();
  return root->scaleFactor_;
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  const Canvas& root = *rootCanvas();
  const float z = root.transform().position().z;
  if (root.renderMode_ == RenderMode::ScreenSpaceOverlay) return {screenPoint, z};
  const Vec2 pixels = ScreenPixels(root.world().screen());
  const float unitsPerPixel = 2 * root.orthographicSize_ / pixels.y;
  // With orthographic size 5 and a 2000 by 1000 screen a pixel is 0.01 units, so {1500, 500} lies
  // 5 units right of the camera centre.
  return {root.cameraCenter_ + (screenPoint - pixels * 0.5f) * unitsPerPixel, z};
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  const Canvas& root = *rootCanvas();
  if (root.renderMode_ == RenderMode::ScreenSpaceOverlay) return world.xy();
  const Vec2 pixels = ScreenPixels(root.world().screen());
  const float pixelsPerUnit = pixels.y / (2 * root.orthographicSize_);
  return (world.xy() - root.cameraCenter_) * pixelsPerUnit + pixels * 0.5f;
}

GraphicRaycaster* Canvas::raycaster() const {
  GraphicRaycaster* raycaster = raycaster_.Get();
  return raycaster && raycaster->IsActiveAndEnabled() ? raycaster : nullptr;
}

void Canvas::FollowScreen() {
  const Screen& screen = world().screen();
  if (screen.width != appliedWidth_ || screen.height != appliedHeight_) ApplyScreen();
}

void Canvas::ApplyScreen() {
  if (!IsActiveAndEnabled() || !isRootCanvas()) return;
  const Screen& screen = world().screen();
  appliedWidth_ = screen.width;  // first: the layout below asks for the screen again
  appliedHeight_ = screen.height;
  const Vec2 pixels = ScreenPixels(screen);
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  float factor = scaler && scaler->enabled() ? scaler->ScaleFactorFor(pixels) : 1.f;
  // The size is divided by the factor below, so an unusable one becomes 1.
  if (!std::isfinite(factor) || factor <= 0) factor = 1;
  scaleFactor_ = factor;

  RectTransform& rt = RectTransform::Of(gameObject());
  rt.SetPivot({0.5f, 0.5f});
  // Size times scale covers the screen: 1920 by 1080 at factor 2 gives 960 by 540, scaled up by 2.
  rt.SetSizeDelta(pixels / factor);

  Transform& t = transform();
  const float z = t.position().z;
  if (renderMode_ == RenderMode::ScreenSpaceOverlay) {
    t.SetPosition({pixels * 0.5f, z});
    t.SetLocalScale({factor, factor, 1});
  } else {
    const float unitsPerPixel = 2 * orthographicSize_ / pixels.y;
    t.SetPosition({cameraCenter_, z});
    // At orthographic size 5 that height of 540 becomes 540 * 2 * 10 / 1080 = 10 units, the full
    // camera view.
    t.SetLocalScale({factor * unitsPerPixel, factor * unitsPerPixel, 1});
  }
  t.SetLocalRotation(0);
}

}  // namespace engine
