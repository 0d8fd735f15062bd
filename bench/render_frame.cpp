/*
 * Measures the cost of drawing one frame of a fixed scene into an offscreen target. Populate fills
 * a world with a camera, sprites and a canvas of labels, and BM_RenderFrame wraps the target and
 * the fonts in a render context for the frame renderer. One draw runs before the timed loop, which
 * then repeats the same draw. The world is never stepped, so simulation takes no part in the
 * figure and the scene stays the same.
 */
#include "engine/core/World.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/TtfTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Random.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 540, kHeight = 960;

// A busy battle: 300 sprites of the battle atlas strewn over the field, turned, scaled and
// tinted at random, under 40 texts of the interface (scores, prices, captions in three scripts).
void Populate(engine::World& world) {
  engine::GameObject* eye = world.CreateObject("MainCamera");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(24, 30, 56));
  const std::array<const char*, 8> names{"venom_body", "bullet_main1", "coin",         "diamond",
                                         "spark",      "player_plane", "item_Wingman", "bullet_weapon2"};
  // A fixed seed gives the same scene in each run; adding, dropping or reordering a draw from it
  // shifts the values that follow.
  engine::Random random(7);
  for (int i = 0; i < 300; ++i) {
    auto* object = world.CreateObject("Sprite");
    object->transform().SetPosition({random.Range(-5.f, 5.f), random.Range(-9.f, 9.f), 0});
    // One sprite in three is turned, 100 of the 300; the others draw no random number here.
    object->transform().SetRotation(i % 3 == 0 ? random.Range(0.f, 360.f) : 0.f);
    const float size = random.Range(0.4f, 1.2f);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(
        engine::AtlasLibrary::LoadSprite("GameAtlas/BattleAtlas", names[static_cast<size_t>(i) % names.size()]));
    sprite->SetSize({size, size});
    sprite->SetColor({1, random.Range(0.6f, 1.f), random.Range(0.6f, 1.f), random.Range(0.7f, 1.f)});
    // Orders run from 0 to 4, below the canvas at 100, and neighbours in creation order differ.
    sprite->SetSortingOrder(i % 5);
  }

  world.ui().SetTextMeasurer(std::make_shared<engine::TtfTextMeasurer>());
  engine::GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::CanvasScaler>();
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(100);
  const std::array<const char*, 8> captions{"Level 12",     "金币 +1250",         "<color=#FFD040>x3</color> 연속 콤보",
                                            "Score 98,765", "每日奖励",           "Boss!",
                                            "다시 시도",    "<b>UPGRADE</b> 2.5K"};
  for (int i = 0; i < 40; ++i) {
    engine::GameObject* label = world.CreateObject("Label", &canvas->transform());
    auto& rt = engine::RectTransform::Of(*label);
    rt.SetSizeDelta({480, 80});
    // Two columns 540 apart hold labels 480 wide, so they stay clear of each other. Within a
    // column the step is 90 for a height of 80: labels 0 and 2 sit at 900 and 810, and the last,
    // 39, at -855.
    rt.SetAnchoredPosition({static_cast<float>(i % 2 == 0 ? -270 : 270), 900.f - 45.f * static_cast<float>(i)});
    auto* text = label->AddComponent<engine::Text>();
    // The index makes all 40 strings different, though the captions repeat after eight.
    text->SetText(std::string(captions[static_cast<size_t>(i) % captions.size()]) + " " + std::to_string(i));
    // Sizes cycle through 30, 36, 42 and 48.
    text->SetFontSize(30 + i % 4 * 6);
    text->alignment = engine::TextAnchor::MiddleCenter;
  }
}

// One frame drawn offscreen at 540 x 960 (budget: 8 ms): the draw list, the widgets' layout and
// the pixels.
void BM_RenderFrame(benchmark::State& state) {
  engine::World world;
  world.screen().width = kWidth;
  world.screen().height = kHeight;
  Populate(world);
  engine::OffscreenTarget target(kWidth, kHeight);
  engine::FontLibrary fonts;
  engine::RenderContext context(target.renderer(), fonts);
  engine::FrameRenderer renderer(context);
  renderer.Draw(world);  // textures load and text runs render once, as on the first frame of play
  for (auto _ : state) renderer.Draw(world);
  // Both counts are written by hand and must follow the loop bounds in Populate.
  state.counters["sprites"] = 300;
  state.counters["texts"] = 40;
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace
