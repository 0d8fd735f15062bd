/*
 * Builds small scenes of canvases, sprites and particles and checks the order in which DrawList
 * collects them. Items sort by sorting order across all kinds, equal orders fall back on the
 * hierarchy, and whatever would show nothing is left out. The fixture's helpers create the layers
 * and sprites, and Order() turns the collected list into object names for comparison.
 */
#include "engine/core/World.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/FixtureAssets.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// Stands for a widget canvas: one drawn item at its sorting order.
class FakeCanvas : public engine::Component, public engine::Drawable {
 public:
  explicit FakeCanvas(int order) : order_(order) {}
  int sortingOrder() const override { return order_; }
  bool IsDrawn() const override { return true; }

 private:
  int order_;
};

class DrawListTest : public ::testing::Test {
 protected:
  enginetest::FixtureAssets assets;
  engine::World world;
  // Created before the layers, so its children come first in the hierarchy. It is drawn itself
  // only if a test gives it a FakeCanvas.
  GameObject* canvas = world.CreateObject("MainCanvas");

  // A canvas layer hangs under MainCanvas and is drawn at its key; a sprite layer is a root object
  // that draws nothing and has its key as depth.
  GameObject* Layer(int key, bool isCanvas) {
    GameObject* layer = world.CreateObject("LayerUI_" + std::to_string(key), isCanvas ? &canvas->transform() : nullptr);
    if (isCanvas) layer->AddComponent<FakeCanvas>(key);
    layer->transform().SetLocalPosition({0, 0, isCanvas ? 0.f : static_cast<float>(key)});
    return layer;
  }
  // The sprites share one picture, so that just the name, parent and order set them apart.
  engine::SpriteRenderer* Sprite(const char* name, GameObject* parent, int order) {
    auto* renderer = world.CreateObject(name, &parent->transform())->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::AtlasLibrary::LoadSprite("GameAtlas/Digits", "coin_0"));
    renderer->SetSortingOrder(order);
    return renderer;
  }
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (const auto& item : engine::DrawList::Collect(world)) names.push_back(item.component->gameObject().name());
    return names;
  }
};

TEST_F(DrawListTest, SpriteLayersInterleaveWithCanvasLayersBySortingOrder) {
  canvas->AddComponent<FakeCanvas>(0);
  for (int key : {1, 60, 80, 90, 100, 120, 130}) Layer(key, true);
  GameObject* field = Layer(40, false);
  GameObject* top = Layer(110, false);
  // The sprites are created in the reverse of their drawing order, so creation order alone could
  // not give the expected list.
  Sprite("Coin", top, 110);
  Sprite("Craft", field, 41);
  Sprite("Venom", field, 40);
  auto* sparks = world.CreateObject("Sparks", &field->transform());
  auto* system = sparks->AddComponent<engine::ParticleSystem>();
  sparks->AddComponent<engine::ParticleSystemRenderer>()->SetSortingOrder(45);
  // The system needs live particles, or its renderer would be left out of the list.
  system->Emit(3);

  EXPECT_EQ(Order(),
            (std::vector<std::string>{"MainCanvas", "LayerUI_1", "Venom", "Craft", "Sparks", "LayerUI_60", "LayerUI_80",
                                      "LayerUI_90", "LayerUI_100", "Coin", "LayerUI_120", "LayerUI_130"}));
}

TEST_F(DrawListTest, EqualOrdersKeepHierarchyOrderAndHiddenItemsAreLeftOut) {
  GameObject* field = Layer(40, false);
  Sprite("First", field, 40);
  GameObject* overlay = Layer(40, true);  // a canvas of the same order, under MainCanvas: first in the hierarchy
  overlay->SetName("Overlay");
  Sprite("Second", field, 40);
  // The hidden items have order 0, below the 40 of the others, so one that was wrongly kept would
  // stand at the front.
  Sprite("Disabled", field, 0)->SetEnabled(false);
  Sprite("Inactive", field, 0)->gameObject().SetActive(false);
  Sprite("NoSprite", field, 0)->SetSprite(nullptr);
  Sprite("Clear", field, 0)->SetColor(engine::Color::Clear());
  auto* idle = world.CreateObject("NoParticles", &field->transform());
  // Without play on awake no particles come out, which leaves the renderer with nothing to draw.
  idle->AddComponent<engine::ParticleSystem>()->SetPlayOnAwake(false);
  idle->AddComponent<engine::ParticleSystemRenderer>();

  EXPECT_EQ(Order(), (std::vector<std::string>{"Overlay", "First", "Second"}));
}

}  // namespace
