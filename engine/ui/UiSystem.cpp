/*
 * Keeps the list of canvases, puts the active root ones in hierarchy order, and at the start of a
 * frame lays out their trees before pointer events are processed. Raycasts and layout both gather
 * the roots afresh through RootCanvases, so they follow the hierarchy as it stands at the call.
 * WorldUi ties the system to a world and hands it that world's input.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycast.h"
#include "engine/ui/HeadlessTextMeasurer.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// Sibling indices from the scene root down to the object: comparing them orders objects as
// they are drawn.
std::vector<int> HierarchyPath(const Transform& transform) {
  std::vector<int> path;
  for (const Transform* t = &transform; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

// Children are placed against their parent's current rectangle, parents first.
void SyncTree(const GameObject& object, const Rect& parentRect) {
  const RectTransform* rt = RectTransform::Find(object);
  // An object without a RectTransform passes this default rectangle on, so its children are not
  // placed against the nearest widget further up.
  Rect rect{};
  if (rt) {
    rect = rt->RectWithin(parentRect);
    rt->SyncLayout(rect);
  }
  for (const auto& child : object.children()) SyncTree(*child, rect);
}

}  // namespace

// Members are built in the order they are declared, so events_ receives this object before
// measurer_ is set; its constructor must not ask for the measurer.
UiSystem::UiSystem() : events_(*this), measurer_(std::make_shared<HeadlessTextMeasurer>()) {}

// Keeps measurer_ from ever being null, which textMeasurer relies on when it dereferences it.
void UiSystem::SetTextMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
  measurer_ = measurer ? std::move(measurer) : std::make_shared<HeadlessTextMeasurer>();
}

// The list holds bare pointers, so a canvas must be removed before it is destroyed. Adding one
// twice leaves a single entry; a second would list the canvas twice among the roots.
void UiSystem::AddCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<Canvas*> UiSystem::RootCanvases() const {
  std::vector<std::pair<std::vector<int>, Canvas*>> roots;
  for (Canvas* canvas : canvases_) {
    if (canvas->IsActiveAndEnabled() && canvas->isRootCanvas())
      roots.emplace_back(HierarchyPath(canvas->transform()), canvas);
  }
  // Paths compare number by number, and a path that begins another sorts before it: {0, 2} comes
  // before {0, 2, 1}, and both before {1}.
  std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Canvas*> ordered;
  ordered.reserve(roots.size());
  for (auto& [path, canvas] : roots) ordered.push_back(canvas);
  return ordered;
}

void UiSystem::Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const {
  CanvasRaycast::Run(RootCanvases(), screenPoint, results);
}

void UiSystem::SyncLayout() const {
  for (const Canvas* root : RootCanvases()) {
    const RectTransform& rt = RectTransform::Of(root->gameObject());
    rt.SyncLayout();
    for (const auto& child : root->gameObject().children()) SyncTree(*child, rt.rect());
  }
}

void UiSystem::BeginFrame(const Input& input) {
  SyncLayout();
  events_.Process(input);
}

namespace {
// The world's widgets: pointer events from the finger of the frame.
struct WorldUi final : WorldSystem {
  explicit WorldUi(World& world) : world(world) {}
  void BeginFrame() override { ui.BeginFrame(world.input()); }
  World& world;
  UiSystem ui;
};
}  // namespace

UiSystem& World::ui() { return SystemIn<WorldUi>(WorldSystem::kUi).ui; }

}  // namespace engine
