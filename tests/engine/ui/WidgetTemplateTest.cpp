/*
 * Builds a widget tree from a JSON template under the fixture's canvas and checks what the
 * template engine made of it. One test reads the fields back through the widgets' accessors, one
 * clones the tree and taps both buttons to show that the two are independent, and one feeds wrong
 * value types and expects a log entry and default values. The expected positions are worked out
 * from the template's numbers and the canvas size, so a change to either means redoing the sums.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

namespace uitest {
namespace {

// A screen part as a template names it: an offline panel with a progress fill, a text and a
// button whose tint goes on its background image.
const char* kPanel = R"({
  "name": "TranOffline",
  "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                  "sizeDelta": [-100, 300], "anchoredPosition": [0, -50]}],
  "children": [
    {"name": "ImgOffline", "components": [
      {"type": "RectTransform", "sizeDelta": [400, 200]},
      {"type": "Image", "color": "#FFDB00", "imageType": 3, "fillMethod": 0, "fillAmount": 0.25}],
     "children": [
      {"name": "TxtTime", "components": [
        {"type": "Text", "text": "<color=#FFDB00>05:00</color>", "fontSize": 40, "alignment": 4, "raycastTarget": false}]},
      {"name": "BtnGet", "components": [
        {"type": "RectTransform", "sizeDelta": [200, 80], "anchoredPosition": [0, -60]},
        {"type": "Image"},
        {"type": "Button", "targetGraphic": {"ref": "ImgOffline/BtnGet"}, "pressedColor": [0.5, 0.5, 0.5, 1]}]}
     ]}
  ]
})";

// A new panel is made for each test, because gtest constructs the fixture anew each time. The
// member initializer runs after the UiFixture base is constructed but before SetUp, so world and
// canvasObject must be ready by the end of the base's construction.
struct WidgetTemplateTest : UiFixture {
  engine::GameObject* panel =
      world.templates().InstantiateNode(nlohmann::json::parse(kPanel), &canvasObject->transform(), "test panel");
};

TEST_F(WidgetTemplateTest, FieldsAreSetThroughTheWidgetsSetters) {
  auto& rt = engine::RectTransform::Of(*panel);
  // The horizontal anchors span the canvas, so sizeDelta.x is added to its width: 1080 - 100 =
  // 980. The vertical anchors coincide, so 300 is the height itself.
  EXPECT_EQ(rt.rect().size(), Vec2(980, 300));
  EXPECT_EQ(rt.anchoredPosition(), Vec2(0, -50));
  auto* fill = panel->transform().Find("ImgOffline")->gameObject().GetComponent<engine::Image>();
  // Given no anchored position, a widget starts at (0, 0): at its anchors, the panel's centre,
  // 150 below the panel's pivot at its top edge.
  EXPECT_EQ(fill->rectTransform().anchoredPosition(), Vec2(0, 0));
  EXPECT_EQ(fill->transform().localPosition().xy(), Vec2(0, -150));
  EXPECT_EQ(fill->type, engine::Image::Type::Filled);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  EXPECT_EQ(fill->color(), engine::Color::FromBytes(0xFF, 0xDB, 0x00));
  auto* time = panel->transform().Find("ImgOffline/TxtTime")->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(time->fontSize(), 40);
  // The template gives enums as numbers: alignment 4 reads as MiddleCenter here, and imageType 3
  // as Filled above.
  EXPECT_EQ(time->alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(time->runs().size(), 1u);
  // A text added without a rectangle got the default one.
  EXPECT_EQ(engine::RectTransform::Of(time->gameObject()).rect().size(), Vec2(100, 100));
}

TEST_F(WidgetTemplateTest, AClonedButtonHasItsOwnTargetAndListeners) {
  auto* button = panel->transform().Find("ImgOffline/BtnGet")->gameObject().GetComponent<engine::Button>();
  int originalClicks = 0, copyClicks = 0;
  button->onClick.Add([&] { ++originalClicks; });

  // Cloned after the original got its listener, so the click counts below also show that the
  // listener is not carried over.
  engine::GameObject* copy = world.Clone(*panel, &canvasObject->transform());
  // Without this move the copy would lie exactly over the original, and a tap could not tell the
  // two buttons apart.
  engine::RectTransform::Of(*copy).SetAnchoredPosition({0, -1000});
  auto* copyButton = copy->transform().Find("ImgOffline/BtnGet")->gameObject().GetComponent<engine::Button>();
  copyButton->onClick.Add([&] { ++copyClicks; });
  // The template names the target by path; in the copy it must lead to the copy's own image, not
  // the original's.
  EXPECT_EQ(copyButton->targetGraphic.Get(), copyButton->gameObject().GetComponent<engine::Graphic>());

  // The copy lies 950 lower: its button's centre is at canvas y 960 - 1000 - 150 - 60.
  Tap(Screen({0, 960 - 1000 - 150 - 60}));
  EXPECT_EQ(copyClicks, 1);
  EXPECT_EQ(originalClicks, 0);
  Tap(Screen({0, 960 - 50 - 150 - 60}));
  EXPECT_EQ(originalClicks, 1);
}

TEST_F(WidgetTemplateTest, ABadFieldValueIsLoggedAndLeavesTheDefault) {
  // The capture has to exist before the template is instantiated, since that is when the message
  // is logged.
  engine::log::Capture capture;
  auto* object = world.templates().InstantiateNode(
      nlohmann::json::parse(R"({"name": "Bad", "components": [{"type": "RectTransform", "pivot": "middle"},
                                                             {"type": "Image", "fillAmount": "full"}]})"),
      &canvasObject->transform(), "bad");
  EXPECT_TRUE(capture.Contains("bad value for RectTransform.pivot"));
  EXPECT_EQ(engine::RectTransform::Of(*object).pivot(), Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(object->GetComponent<engine::Image>()->fillAmount(), 1);
}

}  // namespace
}  // namespace uitest
