/*
 * Keeps a list of options with one chosen, and builds the open list from ordinary widgets each
 * time it is shown. Show creates a screen-wide blocker under the root canvas and a list of button
 * rows under the widget; a tap on a row goes through Choose, a tap on the blocker through Hide.
 * Both objects are held by weak references, and the list's being alive is what counts as expanded.
 * Changes to the options or the value end in RefreshShownValue, which keeps the caption in step.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

void MakeOverlayCanvas(GameObject& object, int sortingOrder) {
  // Setting the order also makes this nested canvas override its parent's. The raycaster is needed
  // as well: without one, the graphics on an enabled canvas are not hit.
  object.AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
  object.AddComponent<GraphicRaycaster>();
}

}  // namespace

// The open list, the blocker and the listeners are left at their defaults; with shared references,
// closing one drop-down would destroy the other's list.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      IPointerClickHandler(other),
      captionText(other.captionText),
      captionImage(other.captionImage),
      itemHeight(other.itemHeight),
      options_(other.options_),
      value_(other.value_) {}

void Dropdown::Register(ComponentRegistry& registry) {
  RegisterSelectable<Dropdown>(registry, "Dropdown")
      .Field("captionText", &Dropdown::captionText)
      .Field("captionImage", &Dropdown::captionImage)
      .Field("itemHeight", &Dropdown::itemHeight)
      .Setter("options",
              [](Dropdown& dropdown, const nlohmann::json& value) {
                if (!value.is_array()) return false;
                // The texts are gathered first, so an entry that is not a string rejects the whole
                // array and leaves the present options untouched.
                std::vector<std::string> texts;
                for (const auto& entry : value) {
                  if (!entry.is_string()) return false;
                  texts.push_back(entry.get<std::string>());
                }
                // This puts the value back to 0, so a value meant for the new options has to be
                // set after them.
                dropdown.ClearOptions();
                dropdown.AddOptions(texts);
                return true;
              })
      .Setter("value", SetterOf(&Dropdown::SetValueWithoutNotify));
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& text : texts) options_.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // Listeners are not told of this reset, even if another option was chosen before.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int value) {
  if (options_.empty()) return;
  // With three options, 7 becomes 2 and -1 becomes 0. The empty case has returned above, as the
  // upper bound would be -1 there.
  value_ = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  RefreshShownValue();
}

void Dropdown::SetValue(int value) {
  const int before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping: with the last of three options chosen, a request for 7 changes
  // nothing and raises nothing.
  if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::RefreshShownValue() {
  const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
  if (Text* caption = captionText.Get()) caption->SetText(shown ? shown->text : std::string());
  if (Image* picture = captionImage.Get()) {
    picture->SetSprite(shown ? shown->image : nullptr);
    // An option without a picture switches the image off, so no empty image is drawn on the
    // caption.
    picture->SetEnabled(shown && shown->image);
  }
}

void Dropdown::OnPointerClick(PointerEvent&) {
  if (IsActiveAndEnabled() && IsInteractable()) Show();
}

void Dropdown::OnDisable() {
  // The blocker hangs under the root canvas, not under this widget, so disabling the widget alone
  // would leave it catching taps.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::Show() {
  if (IsExpanded() || options_.empty()) return;
  const Canvas* own = Canvas::Enclosing(gameObject());
  if (!own) {
    log::Warn("drop-down '{}' is outside any canvas and cannot open", gameObject().name());
    return;
  }
  const float ownHeight = RectTransform::Of(gameObject()).rect().height;
  const float rowHeight = itemHeight > 0 ? itemHeight : ownHeight;
  // Placed under the root canvas, the blocker can stretch over the whole of it, wherever the
  // drop-down sits.
  blocker_ = BuildBlocker(own->rootCanvas()->gameObject());
  list_ = BuildList(rowHeight);
}

// A clear full-screen touch catcher just under the list: a tap beside the list closes it.
GameObject* Dropdown::BuildBlocker(GameObject& canvasObject) {
  GameObject* blocker = world().CreateObject("Blocker", &canvasObject.transform());
  RectTransform::Of(*blocker).StretchOverParent();
  MakeOverlayCanvas(*blocker, kListSortingOrder - 1);
  // Only graphics are hit by the raycast, so the blocker needs an image even though it shows
  // nothing.
  blocker->AddComponent<Image>()->SetColor(Color::Clear());
  auto* button = blocker->AddComponent<Button>();
  button->transition = Transition::None;
  // The closure holds the drop-down weakly because the blocker is not its child and may outlive
  // it.
  const Ref<Dropdown> self(this);
  button->onClick.Add([self] {
    if (Dropdown* dropdown = self.Get()) dropdown->Hide();
  });
  return blocker;
}

// One row per option, hanging from the widget's lower edge, as wide as the widget.
GameObject* Dropdown::BuildList(float rowHeight) {
  GameObject* list = world().CreateObject("Dropdown List", &transform());
  auto& listRect = RectTransform::Of(*list);
  // Anchored along the widget's lower edge with the pivot at the top, the list grows downwards. A
  // width delta of 0 keeps the widget's width; three rows of 40 make it 120 high.
  listRect.SetAnchorMin({0, 0});
  listRect.SetAnchorMax({1, 0});
  listRect.SetPivot({0.5f, 1});
  listRect.SetSizeDelta({0, rowHeight * static_cast<float>(options_.size())});
  listRect.SetAnchoredPosition({0, 0});
  MakeOverlayCanvas(*list, kListSortingOrder);
  list->AddComponent<Image>();

  const Text* caption = captionText.Get();
  const Ref<Dropdown> self(this);
  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject* item = world().CreateObject("Item " + std::to_string(i) + ": " + options_[i].text, &list->transform());
    auto& itemRect = RectTransform::Of(*item);
    itemRect.SetAnchorMin({0, 1});
    itemRect.SetAnchorMax({1, 1});
    itemRect.SetPivot({0.5f, 1});
    itemRect.SetSizeDelta({0, rowHeight});
    // Rows are measured down from the list's top edge: with a height of 40, row 2 sits at -80.
    itemRect.SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
    item->AddComponent<Image>();
    const int index = static_cast<int>(i);
    item->AddComponent<Button>()->onClick.Add([self, index] {
      if (Dropdown* dropdown = self.Get()) dropdown->Choose(index);
    });

    GameObject* label = world().CreateObject("Item Label", &item->transform());
    RectTransform::Of(*label).StretchOverParent();
    auto* text = label->AddComponent<Text>();
    text->SetText(options_[i].text);
    text->alignment = TextAnchor::MiddleLeft;
    // The label lies over its row, so it stays out of the raycast and the tap lands on the row's
    // own image.
    text->raycastTarget = false;
    if (caption) {
      text->SetFontSize(caption->fontSize());
      text->SetColor(caption->color());
      text->font = caption->font;
    }
  }
  return list;
}

void Dropdown::Choose(int index) {
  // Closed before the value changes, so listeners find the list already gone and may open it
  // again. Choosing the current option just closes it.
  Hide();
  SetValue(index);
}

void Dropdown::Hide() {
  // Hidden at once so that nothing of it takes a touch or draws for the rest of the frame.
  for (Ref<GameObject>* part : {&list_, &blocker_}) {
    if (GameObject* object = part->Get()) {
      object->SetActive(false);
      world().Destroy(object);
    }
    // Clearing the reference makes IsExpanded false at once, so Show can build a new list straight
    // away.
    part->Reset();
  }
}

}  // namespace engine
