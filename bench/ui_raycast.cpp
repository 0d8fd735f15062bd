/*
 * Times a UI raycast at a fixed point against a canvas tree built once before the loop.
 * BuildScreens makes the tree through Widget, which parents, sizes and places each object, and one
 * frame is stepped before the timed queries begin. The queries share one hit list, so after the
 * loop it holds the hits of the last query, which become a counter.
 */
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

engine::GameObject* Widget(engine::World& world, engine::GameObject& parent, const std::string& name, Vec2 position,
                           Vec2 size) {
  engine::GameObject* object = world.CreateObject(name, &parent.transform());
  auto& rt = engine::RectTransform::Of(*object);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return object;
}

// Screens as the game stacks them: a root canvas with four layer canvases, each holding five
// panels (an image and a canvas group) of 24 widgets: 12 buttons, each with a text, so 500
// graphics in all, nested four deep.
void BuildScreens(engine::World& world) {
  engine::GameObject* root = world.CreateObject("MainCanvas");
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::GraphicRaycaster>();
  const int layerKeys[] = {1, 60, 80, 90};
  for (int layerKey : layerKeys) {
    engine::GameObject* layer = world.CreateObject("LayerUI_" + std::to_string(layerKey), &root->transform());
    engine::RectTransform::Of(*layer).StretchOverParent();
    layer->AddComponent<engine::Canvas>()->SetSortingOrder(layerKey);
    layer->AddComponent<engine::GraphicRaycaster>();
    for (int p = 0; p < 5; ++p) {
      // The panels are 380 high and 400 apart, from -800 to 800, so neighbours leave a gap of 20
      // and never overlap.
      engine::GameObject* panel =
          Widget(world, *layer, "Panel" + std::to_string(p), {0, -800.f + 400 * p}, {1000, 380});
      panel->AddComponent<engine::Image>();
      panel->AddComponent<engine::CanvasGroup>();
      for (int b = 0; b < 12; ++b) {
        // The centres run from -450 to 430 in steps of 80. With a width of 70 that leaves gaps of
        // 10 where a point meets the panel but no button.
        const Vec2 at{-450.f + 80 * b, 0};
        engine::GameObject* button = Widget(world, *panel, "Btn" + std::to_string(b), at, {70, 300});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        Widget(world, *button, "Txt", {0, 0}, {70, 40})->AddComponent<engine::Text>()->SetText("x" + std::to_string(b));
      }
    }
  }
}

// Target: one raycast over 500 widgets within 20 us.
void BM_RaycastOver500Widgets(benchmark::State& state) {
  engine::World world;
  BuildScreens(world);
  world.StepFrames(1);
  std::vector<engine::RaycastResult> hits;
  const Vec2 point{540 + 10, 960 + 5};
  for (auto _ : state) {
    // Clearing keeps the vector's capacity, so later iterations need not allocate again for the
    // same number of hits.
    hits.clear();
    world.ui().Raycast(point, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
  // Written by hand, so it must follow BuildScreens: 4 layers of 5 panels, each 1 image plus 12
  // buttons with 12 texts, is 20 * 25 = 500.
  state.counters["widgets"] = 500;
}
BENCHMARK(BM_RaycastOver500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
