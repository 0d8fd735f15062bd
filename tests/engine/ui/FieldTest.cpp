/*
 * Plays taps and typed text into an input field and a dropdown through the UI fixture, then checks
 * their state, the texts they display and the events they raise. Both test fixtures build a widget
 * with child texts, connect these to it and record its events in a list. Input takes effect when
 * frames are stepped, so a test acts first and looks afterwards.
 */
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

struct InputFieldTest : UiFixture {
  engine::InputField* field =
      MakeImage("InputField_0", {0, 0}, {300, 60})->gameObject().AddComponent<engine::InputField>();
  engine::Text* shown = MakeWidget("Text", {0, 0}, {300, 60}, &field->gameObject())->AddComponent<engine::Text>();
  engine::Text* hint = MakeWidget("Placeholder", {0, 0}, {300, 60}, &field->gameObject())->AddComponent<engine::Text>();
  std::vector<std::string> ended;

  InputFieldTest() {
    // The texts cover the field's whole area. With raycasts off, a tap passes through them to the
    // field's own image.
    shown->raycastTarget = hint->raycastTarget = false;
    field->textComponent = shown;
    field->placeholder = hint;
    field->onEndEdit.Add([this](const std::string& text) { ended.push_back(text); });
  }

  // Typed text is only queued by the call; the frame stepped here lets the field consume it.
  void Type(const std::string& text) {
    world.input().TypeText(text);
    world.StepFrames(1);
  }
};

TEST_F(InputFieldTest, TypingGoesIntoTheTappedFieldUntilReturn) {
  Type("lost");  // not focused yet
  EXPECT_EQ(field->text(), "");
  Tap(Screen({0, 0}));
  EXPECT_TRUE(field->isFocused());
  Type("12x");
  // The backspace travels in the text as a character and removes the x before the 3 is added.
  Type("\b3");
  EXPECT_EQ(field->text(), "123");
  EXPECT_EQ(shown->text(), "123");
  EXPECT_FALSE(hint->enabled());
  // Return ends the edit and is not kept as part of the text.
  Type("\n");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"123"}));
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
  Tap(Screen({0, 0}));
  Type("7");
  // The field reaches only 30 units above its centre, so this press lands well outside it.
  Tap(Screen({0, 500}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"7"}));
}

TEST_F(InputFieldTest, ContentTypeAndLimitFilterWhatIsSetOrTyped) {
  struct Case {
    engine::InputField::ContentType type;
    int limit;
    const char* text;
    const char* kept;
  };
  using Type = engine::InputField::ContentType;
  // A limit of 0 means no limit. Numbers keep a minus only at the front, and a decimal only its
  // first point: "-1.5.2" becomes "-1.52". The limit counts characters and not bytes: four of the
  // six Chinese characters stay, though each takes three bytes in UTF-8.
  const Case cases[] = {
      {Type::IntegerNumber, 0, "-12-3.5a", "-1235"},
      {Type::DecimalNumber, 0, "-1.5.2", "-1.52"},
      {Type::Standard, 4, "病毒减速射速", "病毒减速"},
      {Type::Standard, 0, "a\tb", "ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Type and limit must be in place before SetText, because the filter works on the text as it
    // is set.
    field->contentType = c.type;
    field->characterLimit = c.limit;
    field->SetText(c.text);
    EXPECT_EQ(field->text(), c.kept);
  }
}

struct DropdownTest : UiFixture {
  engine::Dropdown* dropdown = MakeImage("DropItem", {0, 0}, {300, 60})->gameObject().AddComponent<engine::Dropdown>();
  engine::Text* caption = MakeWidget("Label", {0, 0}, {300, 60}, &dropdown->gameObject())->AddComponent<engine::Text>();
  std::vector<int> chosen;

  DropdownTest() {
    caption->raycastTarget = false;
    dropdown->captionText = caption;
    dropdown->AddOptions({"病毒减速", "射速", "火力"});
    dropdown->onValueChanged.Add([this](int value) { chosen.push_back(value); });
  }
};

TEST_F(DropdownTest, ATapOpensTheListAndATapOnARowChoosesIt) {
  // The caption shows the first option before anything has been chosen.
  EXPECT_EQ(caption->text(), "病毒减速");
  Tap(Screen({0, 0}));
  ASSERT_TRUE(dropdown->IsExpanded());
  // Rows of 60 hang below the widget's lower edge at -30: the third row spans -180..-150.
  EXPECT_EQ(TopmostAt(Screen({0, -165})), "Item 2: 火力");
  Tap(Screen({0, -165}));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text(), "火力");
  EXPECT_EQ(chosen, (std::vector<int>{2}));
}

TEST_F(DropdownTest, ATapBesideTheOpenListClosesItAndReachesNothingElse) {
  engine::Button* other = MakeButton("BtnEnter", {0, 400}, {300, 100});
  int clicks = 0;
  other->onClick.Add([&] { ++clicks; });
  Tap(Screen({0, 0}));
  // Lands on the button, but the open list takes the tap and only closes. The same tap repeated
  // below does click, which shows that nothing is left covering the button.
  Tap(Screen({0, 400}));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(chosen.empty());
  Tap(Screen({0, 400}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(DropdownTest, ValueIsClampedToTheOptions) {
  dropdown->SetValue(9);
  EXPECT_EQ(dropdown->value(), 2);
  dropdown->SetValue(-3);
  EXPECT_EQ(dropdown->value(), 0);
  dropdown->ClearOptions();
  // With no options left the value falls back to 0. It was 0 already, so no event is raised and
  // the list ends with the two real changes, 2 and 0.
  dropdown->SetValue(1);
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(caption->text(), "");
  EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace uitest
