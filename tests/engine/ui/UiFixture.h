/*
 * Builds a small world with a touchable canvas for the UI tests, and helpers to fill it and touch
 * it. Widgets are made centred under the canvas or a given parent; Screen turns canvas points into
 * the pixels that Tap, TopmostAt and the input calls expect. PointerLog is added to an object to
 * record what the event system tells it. googletest constructs a new fixture for each test, so no
 * widgets or input carry over.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {

using engine::Vec2;
using engine::Vec3;

// A world with one root canvas (scaler at 1080 x 1920, matching the width) that takes touches.
struct UiFixture : ::testing::Test {
  // The declaration order matters: the world must exist before MakeCanvas uses it, and
  // canvasObject before its Canvas is looked up.
  engine::World world;
  engine::GameObject* canvasObject = MakeCanvas("Canvas", nullptr);
  engine::Canvas* canvas = canvasObject->GetComponent<engine::Canvas>();

  engine::GameObject* MakeCanvas(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = world.CreateObject(name, parent);
    // Just a root canvas gets a scaler; a nested one takes its scale from the canvas it is in.
    if (!parent) object->AddComponent<engine::CanvasScaler>();
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::GraphicRaycaster>();
    return object;
  }

  // A widget of `size` centred at `position` (canvas units from the parent's centre).
  engine::GameObject* MakeWidget(const std::string& name, Vec2 position, Vec2 size,
                                 engine::GameObject* parent = nullptr) {
    // Without a parent the widget goes directly under the root canvas.
    engine::GameObject* object = world.CreateObject(name, &(parent ? parent : canvasObject)->transform());
    auto& rt = engine::RectTransform::Of(*object);
    // The size delta equals the widget's size only while its anchors coincide; a test that
    // stretches them must set the size again.
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return object;
  }

  engine::Image* MakeImage(const std::string& name, Vec2 position, Vec2 size, engine::GameObject* parent = nullptr) {
    return MakeWidget(name, position, size, parent)->AddComponent<engine::Image>();
  }

  engine::Button* MakeButton(const std::string& name, Vec2 position, Vec2 size, engine::GameObject* parent = nullptr) {
    // The image comes first and on the same object, giving the button something to be hit and to
    // tint.
    engine::Image* image = MakeImage(name, position, size, parent);
    return image->gameObject().AddComponent<engine::Button>();
  }

  // The screen point of a canvas point (canvas units from the canvas centre).
  Vec2 Screen(Vec2 canvasPoint) const {
    // Holds for an overlay canvas, whose centre is the middle of the window. At 1080 x 1920 and
    // scale 1, (150, 150) becomes (690, 1110).
    return engine::ScreenPixels(world.screen()) * 0.5f + canvasPoint * canvas->scaleFactor();
  }

  void Tap(Vec2 screenPoint) {
    world.input().Tap(screenPoint);
    // Steps the frames here so that callers can check their click counts straight away.
    world.StepFrames(2);
  }

  // Asks the raycast directly, so no finger or frame is needed. It names the object that was hit,
  // not the handler above it, and gives an empty string when nothing is.
  std::string TopmostAt(Vec2 screenPoint) {
    std::vector<engine::RaycastResult> hits;
    world.ui().Raycast(screenPoint, hits);
    return hits.empty() ? std::string() : hits.front().gameObject->name();
  }
};

// Records the pointer events an object hears, in order: "down", "up", "click", "enter",
// "exit", "begin", "drag", "end".
class PointerLog : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
 public:
  std::vector<std::string> events;
  std::vector<Vec2> positions;

  void OnPointerDown(engine::PointerEvent& e) override { Add("down", e); }
  void OnPointerUp(engine::PointerEvent& e) override { Add("up", e); }
  void OnPointerClick(engine::PointerEvent& e) override { Add("click", e); }
  void OnPointerEnter(engine::PointerEvent& e) override { Add("enter", e); }
  void OnPointerExit(engine::PointerEvent& e) override { Add("exit", e); }
  void OnBeginDrag(engine::PointerEvent& e) override { Add("begin", e); }
  void OnDrag(engine::PointerEvent& e) override { Add("drag", e); }
  void OnEndDrag(engine::PointerEvent& e) override { Add("end", e); }

 private:
  // The one place that writes to both lists, which keeps an event and its position at the same
  // index.
  void Add(const char* name, const engine::PointerEvent& e) {
    events.emplace_back(name);
    positions.push_back(e.currentRaycast.screenPosition);
  }
};

}  // namespace uitest
