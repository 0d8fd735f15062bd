/*
 * Checks how a filled image turns a fill method, origin and amount into a polygon, and how an
 * image sizes itself from its sprite. The ImageFillTest cases call ImageFillPolygon directly with
 * a fixed rectangle and need no world. The ImageTest cases go through an Image on the fixture's
 * canvas, where clamping, the image type and the sprite come into play. Expected polygons are
 * compared point by point, or by area where the outline itself does not matter.
 */
#include "UiFixture.h"

#include "engine/ui/ImageFill.h"

#include <cmath>

namespace uitest {
namespace {

using engine::ImageFillMethod;
using engine::Rect;

// A 200 x 100 rectangle centred on the origin, as a widget's local rectangle is.
constexpr Rect kRect{-100, -50, 200, 100};

struct FillCase {
  const char* name;
  ImageFillMethod method;
  int origin;
  float amount;
  bool clockwise;
  std::vector<Vec2> polygon;
};

// The order of points counts, not just the shape: the same outline started at another vertex
// fails. The size assertion returns from this helper before the loop could index past the shorter
// list.
void ExpectPolygon(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "point " << i;
  }
}

// Shoelace formula. The absolute value makes the winding irrelevant, and an empty polygon gives 0.
float Area(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) * 0.5f;
}

TEST(ImageFillTest, LinearAndRadialFillsCoverTheRightPart) {
  // The sweep is measured as if the rectangle were stretched to a square. An eighth of a turn from
  // the top ends on the corner (100, 50), though a true 45 degrees in 200 x 100 would meet the top
  // edge at (50, 50).
  const FillCase cases[] = {
      {"horizontal from the left",
       ImageFillMethod::Horizontal,
       0,
       0.3f,
       true,
       {{-100, -50}, {-100, 50}, {-40, 50}, {-40, -50}}},
      {"horizontal from the right",
       ImageFillMethod::Horizontal,
       1,
       0.25f,
       true,
       {{50, -50}, {50, 50}, {100, 50}, {100, -50}}},
      {"vertical from the top", ImageFillMethod::Vertical, 1, 0.5f, true, {{-100, 0}, {-100, 50}, {100, 50}, {100, 0}}},
      {"a quarter turn clockwise from the top",
       ImageFillMethod::Radial360,
       2,
       0.25f,
       true,
       {{0, 0}, {0, 50}, {100, 50}, {100, 0}}},
      {"an eighth ends on the corner", ImageFillMethod::Radial360, 2, 0.125f, true, {{0, 0}, {0, 50}, {100, 50}}},
      {"a quarter turn counter-clockwise from the bottom",
       ImageFillMethod::Radial360,
       0,
       0.25f,
       false,
       {{0, 0}, {0, -50}, {100, -50}, {100, 0}}},
      {"half of a half turn over the bottom edge",
       ImageFillMethod::Radial180,
       0,
       0.5f,
       true,
       {{0, -50}, {-100, -50}, {-100, 50}, {0, 50}}},
      {"half of a corner's quarter", ImageFillMethod::Radial90, 0, 0.5f, true, {{-100, -50}, {-100, 50}, {100, 50}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPolygon(engine::ImageFillPolygon(kRect, c.method, c.origin, c.amount, c.clockwise), c.polygon);
  }
}

TEST(ImageFillTest, AFullTurnCoversTheRectangleAndNothingCoversNothing) {
  EXPECT_NEAR(Area(engine::ImageFillPolygon(kRect, ImageFillMethod::Radial360, 0, 1, true)), 20000, 1e-1f);
  EXPECT_NEAR(Area(engine::ImageFillPolygon(kRect, ImageFillMethod::Radial360, 3, 0.5f, false)), 10000, 1e-1f);
  EXPECT_TRUE(engine::ImageFillPolygon(kRect, ImageFillMethod::Radial360, 0, 0, true).empty());
  // NaN compares false with everything, so a plain range check would let it through; it has to
  // count as no fill.
  EXPECT_TRUE(engine::ImageFillPolygon(kRect, ImageFillMethod::Horizontal, 0, std::nanf(""), true).empty());
  // An origin the method does not have falls back to the first.
  ExpectPolygon(engine::ImageFillPolygon(kRect, ImageFillMethod::Horizontal, 7, 0.5f, true),
                {{-100, -50}, {-100, 50}, {0, 50}, {0, -50}});
}

using ImageTest = UiFixture;

TEST_F(ImageTest, FillAmountIsClampedAndShapesTheFilledImage) {
  engine::Image* bar = MakeImage("ImgProgress", {0, 0}, {200, 100});
  bar->type = engine::Image::Type::Filled;
  bar->fillMethod = engine::Image::FillMethod::Horizontal;
  bar->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  bar->SetFillAmount(-2);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
  EXPECT_TRUE(bar->FillPolygon().empty());
  bar->SetFillAmount(0.6f);
  // 0.6 of the 200 width is 120, so the right edge lies at -100 + 120 = 20.
  ExpectPolygon(bar->FillPolygon(), {{-100, -50}, {-100, 50}, {20, 50}, {20, -50}});
  bar->type = engine::Image::Type::Simple;
  // A simple image ignores the amount, still 0.6 here, and covers all 200 x 100.
  EXPECT_NEAR(Area(bar->FillPolygon()), 20000, 1e-2f);
}

TEST_F(ImageTest, NativeSizeIsTheSpritesPixelsOnTheCanvas) {
  engine::Image* icon = MakeImage("Icon", {0, 0}, {10, 10});
  auto& rt = engine::RectTransform::Of(icon->gameObject());
  rt.StretchOverParent();
  icon->SetNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(rt.sizeDelta(), Vec2(0, 0));
  icon->SetSprite(std::make_shared<engine::Sprite>(engine::Sprite{"GameAtlas/MainAtlas", "zhendong-01", 0, 0, 77, 56}));
  icon->SetNativeSize();
  EXPECT_EQ(rt.rect().size(), Vec2(77, 56));
  // With the anchors still apart the sprite's size would be added to the parent's, so they are
  // brought together.
  EXPECT_EQ(rt.anchorMax(), rt.anchorMin());

  auto halfDensity = std::make_shared<engine::Sprite>(engine::Sprite{"a", "b", 0, 0, 100, 40, {0.5f, 0.5f}, 200});
  icon->SetOverrideSprite(halfDensity);
  icon->SetNativeSize();
  // The override takes the place of the sprite set earlier: its 100 x 40 pixels at 200 come out
  // half as large.
  EXPECT_EQ(rt.rect().size(), Vec2(50, 20));
}

}  // namespace
}  // namespace uitest
