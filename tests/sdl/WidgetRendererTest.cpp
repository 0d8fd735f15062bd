/*
 * Renders small scenes offscreen and compares single pixels with colours worked out by hand. A
 * test places swatches in world units or widgets in canvas units, calls Draw, and then reads the
 * target through At (world units), AtCanvas (canvas units, y up) or PixelAt (target pixels, y
 * down). Changes to the scene must come before Draw to show in what is read. Two tests also save a
 * PNG ahead of their checks, so the picture exists even when a check fails.
 */
#include "SdlFixture.h"
#include "TestPaths.h"

#include "engine/platform/DesktopAds.h"
#include "engine/render/Material.h"
#include "engine/render/TextureLibrary.h"
#include "engine/sdl/AdsOverlayView.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/TtfTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <filesystem>
#include <set>

namespace {

using engine::Color;
using engine::Vec2;
using sdltest::IsRgb;

// The offscreen scene with a root canvas laid out for 1080 x 1920 (two canvas units a pixel
// here), its widgets placed in canvas units from the canvas centre.
class WidgetRendererTest : public sdltest::OffscreenScene {
 protected:
  WidgetRendererTest() {
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvas = canvasObject->AddComponent<engine::Canvas>();
  }

  // Without a parent the widget hangs from the canvas; with one, its position counts from that
  // parent, as the group and mask tests need.
  engine::GameObject* Widget(const char* name, Vec2 at, Vec2 size, engine::GameObject* parent = nullptr) {
    engine::GameObject* object = world.CreateObject(name, &(parent ? parent : canvasObject)->transform());
    auto& rt = engine::RectTransform::Of(*object);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return object;
  }
  // The swatch name also names the object. An empty name leaves the image without a sprite, and it
  // then fills its rectangle with its plain colour.
  engine::Image* Picture(const char* sprite, Vec2 at, Vec2 size, engine::GameObject* parent = nullptr) {
    auto* image = Widget(sprite, at, size, parent)->AddComponent<engine::Image>();
    if (*sprite) image->SetSprite(engine::AtlasLibrary::LoadSprite("GameAtlas/Swatches", sprite));
    return image;
  }
  engine::Text* Label(const char* text, Vec2 at, Vec2 size, int fontSize) {
    auto* label = Widget("Label", at, size)->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
  }

  void Draw() { engine::FrameRenderer(context).Draw(world); }
  // The colour at a canvas point.
  Color AtCanvas(Vec2 point) const {
    // Two units a pixel, and y turned over: in a 540 x 960 target, canvas (-300, -500) is pixel
    // (270 - 150, 480 + 250) = (120, 730).
    return target.PixelAt(static_cast<int>(kWidth / 2 + point.x / 2), static_cast<int>(kHeight / 2 - point.y / 2));
  }
  // How many pixels of a canvas rectangle (centre, size) are near the colour.
  int CountNear(Vec2 centre, Vec2 size, Color color) const {
    int count = 0;
    // A step of 2 units is one pixel, so none is counted twice: 900 x 160 units are 450 x 80 =
    // 36000 samples. A channel may be off by less than 0.1, about 25 of 255.
    for (float y = centre.y - size.y / 2; y < centre.y + size.y / 2; y += 2) {
      for (float x = centre.x - size.x / 2; x < centre.x + size.x / 2; x += 2) {
        const Color c = AtCanvas({x, y});
        if (std::abs(c.r - color.r) < 0.1f && std::abs(c.g - color.g) < 0.1f && std::abs(c.b - color.b) < 0.1f) ++count;
      }
    }
    return count;
  }
  // The pixels of a canvas rectangle, to tell two drawings apart.
  std::vector<uint32_t> Pixels(Vec2 centre, Vec2 size) const {
    std::vector<uint32_t> pixels;
    for (float y = centre.y - size.y / 2; y < centre.y + size.y / 2; y += 2) {
      for (float x = centre.x - size.x / 2; x < centre.x + size.x / 2; x += 2) {
        const Color c = AtCanvas({x, y});
        pixels.push_back(static_cast<uint32_t>(c.r * 255) << 16 | static_cast<uint32_t>(c.g * 255) << 8 |
                         static_cast<uint32_t>(c.b * 255));
      }
    }
    return pixels;
  }

  engine::GameObject* canvasObject = world.CreateObject("Canvas");
  engine::Canvas* canvas = nullptr;
};

TEST_F(WidgetRendererTest, AnOffscreenSceneShowsSpritesTextsAFilledImageAndAGreySprite) {
  world.ui().SetTextMeasurer(std::make_shared<engine::TtfTextMeasurer>());  // as in the window
  camera->SetBackgroundColor(Color::FromBytes(30, 40, 90));
  Swatch("green", {-3, 6});
  Swatch("red", {3, 6})->SetMaterial(engine::Material::Greyscale());
  auto* turned = Swatch("bar", {0, -7}, {4, 1});
  turned->transform().SetRotation(30);

  auto* panel = Picture("", {0, 0}, {1000, 600});
  panel->SetColor(Color::FromBytes(20, 20, 20));
  Label("中文字体", {0, 150}, {900, 200}, 120)->SetColor(Color::FromBytes(255, 230, 60));
  Label("한국어 글꼴", {0, -100}, {900, 200}, 120)->SetColor(Color::FromBytes(120, 230, 255));
  auto* bar = Picture("white", {0, -500}, {800, 80});
  bar->type = engine::Image::Type::Filled;
  bar->fillMethod = engine::Image::FillMethod::Horizontal;
  // The bar runs from -400 to 400, so its filled quarter ends at -200, between the samples at -300
  // and 100.
  bar->SetFillAmount(0.25f);
  bar->SetColor(Color::FromBytes(255, 120, 0));
  world.StepFrames(1);
  Draw();

  const std::filesystem::path artifacts = std::filesystem::path(TEST_BINARY_DIR) / "artifacts";
  std::filesystem::create_directories(artifacts);
  EXPECT_TRUE(target.SavePng((artifacts / "offscreen-scene.png").string()));

  EXPECT_THAT(At({-3, 6}), IsRgb(0, 255, 0, 2));
  // Red weighs 0.299 in the grey, and 255 x 0.299 is 76.
  EXPECT_THAT(At({3, 6}), IsRgb(76, 76, 76, 2)) << "the greyscale sprite";
  // One unit from the bar's centre along its 30-degree slope: cos 30 is 0.87 and sin 30 is 0.5, so
  // (0, -7) becomes (-0.87, -7.5) one way and (0.87, -6.5) the other.
  EXPECT_THAT(At({-0.87f, -7.5f}), IsRgb(255, 0, 0, 3)) << "the turned bar's red half, down to the left";
  EXPECT_THAT(At({0.87f, -6.5f}), IsRgb(0, 0, 255, 3)) << "and its blue half up to the right";
  EXPECT_THAT(At({0, 9}), IsRgb(30, 40, 90, 2)) << "the camera's background";

  EXPECT_THAT(AtCanvas({-300, -500}), IsRgb(255, 120, 0, 2)) << "the filled quarter of the bar";
  EXPECT_THAT(AtCanvas({100, -500}), IsRgb(30, 40, 90, 2)) << "the rest of the bar is empty";
  EXPECT_THAT(AtCanvas({480, 280}), IsRgb(20, 20, 20, 2)) << "the panel behind the texts";

  // Glyphs, not boxes: many pixels in the text's colour, and different characters look different.
  EXPECT_GT(CountNear({0, 150}, {900, 160}, Color::FromBytes(255, 230, 60)), 800);
  EXPECT_GT(CountNear({0, -100}, {900, 160}, Color::FromBytes(120, 230, 255)), 800);
  // Four characters of about 120 units each are centred on 0, so they start near -240 and these
  // squares hold the first and the second.
  const auto first = Pixels({-180, 150}, {120, 120}), second = Pixels({-60, 150}, {120, 120});
  EXPECT_NE(first, second);
}

TEST_F(WidgetRendererTest, CanvasLayersInterleaveWithSpriteLayersBySortingOrder) {
  canvas->SetSortingOrder(5);
  Picture("blue", {0, 0}, {400, 400});
  // In world units red spans x -4 to 2 and green 0 to 2, so red lies under all three samples. With
  // orders 0, 5 and 10, blue hides it at -1.5 and green hides both at 1.5.
  Swatch("red", {-1, 0}, {6, 2}, 0);    // under the canvas
  Swatch("green", {1, 0}, {2, 2}, 10);  // over it
  Draw();
  EXPECT_THAT(At({-1.5f, 0}), IsRgb(0, 0, 255, 2));
  EXPECT_THAT(At({-3.5f, 0}), IsRgb(255, 0, 0, 2)) << "outside the canvas's image the sprite shows";
  EXPECT_THAT(At({1.5f, 0}), IsRgb(0, 255, 0, 2));
}

TEST_F(WidgetRendererTest, GroupsFadeAndMasksClipWhatLiesBelowThem) {
  auto* box = Widget("Box", {-300, 0}, {300, 300});
  // The fade reaches the child: white at 0.5 over black is 127.5, hence 128.
  box->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  Picture("white", {0, 0}, {300, 300}, box);
  auto* window = Widget("Window", {300, 0}, {200, 200});
  // The mask spans y -100 to 100 while the child reaches 200, so the sample at 150 lies in the
  // part cut away.
  window->AddComponent<engine::RectMask>();
  Picture("green", {0, 0}, {400, 400}, window);
  auto* uncolored = Picture("", {0, 500}, {200, 200});
  uncolored->SetColor(Color::FromBytes(255, 0, 255));
  auto* kept = Picture("bar", {0, -500}, {400, 400});
  kept->preserveAspect = true;  // 4 : 1, so 400 x 100 in the middle
  Draw();
  EXPECT_THAT(AtCanvas({-300, 0}), IsRgb(128, 128, 128, 2));
  EXPECT_THAT(AtCanvas({300, 0}), IsRgb(0, 255, 0, 2));
  EXPECT_THAT(AtCanvas({300, 150}), IsRgb(0, 0, 0, 2)) << "clipped by the mask";
  EXPECT_THAT(AtCanvas({0, 500}), IsRgb(255, 0, 255, 2)) << "no sprite: the colour fills the rectangle";
  EXPECT_THAT(AtCanvas({-150, -500}), IsRgb(255, 0, 0, 2));
  EXPECT_THAT(AtCanvas({0, -580}), IsRgb(0, 0, 0, 2)) << "kept to the sprite's shape";
}

TEST_F(WidgetRendererTest, ARadialFillShowsTheSweptPartOnly) {
  auto* dial = Picture("white", {0, 0}, {400, 400});
  dial->type = engine::Image::Type::Filled;
  dial->fillMethod = engine::Image::FillMethod::Radial360;
  dial->fillOrigin = 2;  // from the top
  // Each sample below lies in the middle of its quarter, 45 degrees from both edges, so a smoothed
  // edge cannot disturb it.
  dial->SetFillAmount(0.25f);
  Draw();
  EXPECT_THAT(AtCanvas({100, 100}), IsRgb(255, 255, 255, 2)) << "a clockwise quarter from the top is the upper right";
  EXPECT_THAT(AtCanvas({-100, 100}), IsRgb(0, 0, 0, 2));
  EXPECT_THAT(AtCanvas({100, -100}), IsRgb(0, 0, 0, 2));
  EXPECT_THAT(AtCanvas({-100, -100}), IsRgb(0, 0, 0, 2));
}

// Raw images are drawn straight by the window's renderer and from a prepared repeat by the
// software one: both must scroll the same way.
class RawImageTest : public WidgetRendererTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Hides the base Draw rather than overriding it, which is enough because the test body calls it
  // on this class. A true parameter takes the prepared repeat.
  void Draw() {
    engine::RenderContext chosen(target.renderer(), fonts, GetParam());
    engine::FrameRenderer(chosen).Draw(world);
  }
};
INSTANTIATE_TEST_SUITE_P(BothWays, RawImageTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Prepared" : "Direct"; });

TEST_P(RawImageTest, MovingTheTextureRectangleScrollsAndRepeatsThePicture) {
  auto* raw = Widget("Scroller", {0, 0}, {1024, 256})->AddComponent<engine::RawImage>();
  raw->SetTexture(engine::TextureLibrary::Load("GameAtlas/Stripes"));
  raw->SetUVRect({0.25f, 0, 1, 1});  // a quarter across
  Draw();
  // At -384 the sample is (512 - 384) / 1024 = 0.125 across; the shift of 0.25 makes it 0.375, in
  // the second of four equal stripes. At 384 the sum is 1.125, which wraps to 0.125, the first
  // stripe.
  EXPECT_THAT(AtCanvas({-384, 0}), IsRgb(0, 255, 0, 2)) << "green comes first";
  EXPECT_THAT(AtCanvas({-128, 0}), IsRgb(0, 0, 255, 2));
  EXPECT_THAT(AtCanvas({128, 0}), IsRgb(255, 255, 255, 2));
  EXPECT_THAT(AtCanvas({384, 0}), IsRgb(255, 0, 0, 2)) << "and red again where the picture repeats";
  for (float x = -500; x < 500; x += 2) {
    const Color c = AtCanvas({x, 0});
    // Each stripe, and a blend of two, sums to at least 1, while the black behind sums to 0, so a
    // gap of one pixel shows.
    ASSERT_GT(c.r + c.g + c.b, 0.9f) << "no seam at canvas x " << x;
  }
}

TEST_F(WidgetRendererTest, TheVideoAdCoversTheGameWithItsCountdownAndSkipControl) {
  Swatch("green", {0, 0}, {20, 20});
  engine::DesktopAds ads(world.dispatcher());
  ads.Initialize("game", true);
  ads.Show("revive", nullptr);
  // No runner drives the ad here, so its clock is moved by hand.
  ads.Tick(2.5f);
  engine::FrameRenderer(context).Draw(world, &ads);
  const std::filesystem::path artifacts = std::filesystem::path(TEST_BINARY_DIR) / "artifacts";
  std::filesystem::create_directories(artifacts);
  EXPECT_TRUE(target.SavePng((artifacts / "video-ad.png").string()));

  EXPECT_THAT(target.PixelAt(20, 900), IsRgb(11, 36, 36, 2)) << "the green game dimmed under the ad";
  EXPECT_THAT(target.PixelAt(270, 340), IsRgb(255, 176, 32, 2)) << "the card's header";
  const SDL_FRect skip = engine::AdsOverlayView::SkipControl(kWidth, kHeight);
  EXPECT_TRUE(engine::AdsOverlayView::HitsSkip({skip.x + 2, skip.y + 2}, kWidth, kHeight));
  EXPECT_FALSE(engine::AdsOverlayView::HitsSkip({skip.x - 2, skip.y + 2}, kWidth, kHeight));
}

}  // namespace
