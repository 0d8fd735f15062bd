/*
 * Runs the chapter map. The view collects the cards and controls from its template and hands a
 * copy of those references to the mediator, which acts on three notifications. The show
 * notification fills every chapter card from the player's level and slides cards in. Clicking a
 * card sends the hide notification and opens an NPC line, whose callback sends the one that brings
 * the cards back. On iOS a click closes the map instead.
 */
#include "game/screens/LevelView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/mvc/Notification.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePlatform.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageConfig.h"
#include "game/screens/DialogueVO.h"
#include "game/screens/LevelViewComponent.h"
#include "game/screens/MainView.h"
#include "game/screens/ScreenWidgets.h"

#include <fmt/format.h>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

// Entry i is the last level of chapter i. A chapter counts as cleared only once the player's level
// is greater than its entry: with an entry of 10, level 10 is still the current chapter and level
// 11 clears it.
constexpr const auto& kChapterLevels = MainViewMediator::CHAPTER_LEVELS;
constexpr int kChapterCount = static_cast<int>(kChapterLevels.size());

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

void Send(const char* name, engine::mvc::Body body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

}  // namespace

// ---- Chapter card ----

void LevelNewItemComponent::Register(engine::ComponentRegistry& registry) {
  registry.Register<LevelNewItemComponent>("LevelNewItemComponent")
      .Field("btnClick", &LevelNewItemComponent::btnClick)
      .Field("txtTitle", &LevelNewItemComponent::txtTitle)
      .Field("txtProgress", &LevelNewItemComponent::txtProgress)
      .Field("txtContent", &LevelNewItemComponent::txtContent)
      .Field("imgIcon", &LevelNewItemComponent::imgIcon)
      .Field("imgWeapon", &LevelNewItemComponent::imgWeapon)
      .Field("index", &LevelNewItemComponent::index)
      .Field("objClear", &LevelNewItemComponent::objClear);
}

void LevelNewItemComponent::OnDestroy() {
  // The listener captures this card, so it must not stay on a button that outlives it. An id of 0
  // means nothing is registered.
  if (engine::Button* button = btnClick.Get(); button && clickId_ != 0) button->onClick.Remove(clickId_);
  clickId_ = 0;
}

void LevelNewItemComponent::SetBtnClick() {
  engine::Button* button = btnClick.Get();
  if (!button) return;
  // SetView calls this on each show, so earlier listeners are dropped first; otherwise one click
  // would run OnClick several times.
  button->onClick.RemoveAll();
  clickId_ = button->onClick.Add([this] { OnClick(); });
}

void LevelNewItemComponent::OnClick() {
  if (GamePlatform::IsIOS()) {
    UIViewManager::Instance().HideView(Views::LEVEL_VIEW);
    return;
  }
  Send(Mediators::LEVEL_VIEW_ITEM_HIDE);
  const auto& names = LanguageConfig::constellation_names;
  // An index outside the name table gives an empty name instead of reading past its end.
  const std::string name =
      index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : "";
  DialogueVO line;
  line.npcID = 0;
  line.type = DialogueType::GameTip;
  line.content = screens::FormatText(LanguageConfig::level_click_tip, name);
  // The callback captures nothing, so it does not depend on this card still existing when the line
  // closes.
  line.callback = [] { Send(Mediators::LEVEL_VIEW_ITEM_SHOW); };
  UIViewManager::Instance().ShowView(Views::DIALOGUE_VIEW);
  Send(Mediators::SHOW_DIALOGUE_TIP, engine::mvc::Body::Record(std::move(line)));
}

// Leaves out pictures that are missing, so the callers can use each pointer without checking it.
std::vector<engine::Image*> LevelNewItemComponent::Pictures() const {
  std::vector<engine::Image*> pictures;
  if (auto* own = gameObject().GetComponent<engine::Image>()) pictures.push_back(own);
  if (engine::Image* icon = imgIcon.Get()) pictures.push_back(icon);
  for (const auto& weapon : imgWeapon) {
    if (engine::Image* picture = weapon.Get()) pictures.push_back(picture);
  }
  return pictures;
}

void LevelNewItemComponent::SetClickable(bool clickable) {
  if (engine::Button* button = btnClick.Get()) button->SetInteractable(clickable);
}

void LevelNewItemComponent::SetImageDark() {
  // The state guards against repeating the work on every show. A cleared card stays clickable;
  // only locked cards refuse clicks.
  if (_state == kCleared) return;
  _state = kCleared;
  SetClickable(true);
  for (engine::Image* picture : Pictures()) {
    // Clearing the material takes off the gray one that SetImageGray may have set.
    picture->SetMaterial(nullptr);
    picture->SetColor(kDarkTint);
  }
  screens::SetActive(objClear.Get(), true);
}

void LevelNewItemComponent::SetImageActive() {
  if (_state == kCurrent) return;
  _state = kCurrent;
  SetClickable(true);
  for (engine::Image* picture : Pictures()) {
    picture->SetMaterial(nullptr);
    // White undoes the dark tint of a card that was shown as cleared before.
    picture->SetColor(engine::Color::White());
  }
  screens::SetActive(objClear.Get(), false);
}

void LevelNewItemComponent::SetImageGray(const engine::MaterialPtr& material) {
  // Returning before _state changes means that a call without a material can be repeated later and
  // still lock the card.
  if (_state == kLocked || !material) return;
  _state = kLocked;
  SetClickable(false);
  for (engine::Image* picture : Pictures()) picture->SetMaterial(material);
  screens::SetActive(objClear.Get(), false);
}

// ---- View ----

void LevelView::OnLoad() {
  UIView::OnLoad();
  CreateView(kTemplate, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORTEST));
}

void LevelView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  if (root) levelViewComponent = root->GetComponent<LevelViewComponent>();
  btnClose = screens::Find<engine::Button>(root, "btn_close");
  srlRect = screens::Find<engine::ScrollRect>(root, "slv_list");
  if (engine::GameObject* content = screens::FindObject(root, "slv_list/slv_viewport/slv_content")) {
    // The order of the children decides the chapters: the n-th child that carries a card becomes
    // chapter n, and children without one take up no number.
    for (int i = 0; i < content->transform().childCount(); ++i) {
      auto* card = content->transform().GetChild(i)->gameObject().GetComponent<LevelNewItemComponent>();
      if (card) levelItems.emplace_back(card);
    }
  }
  // The mediator copies the widget references, so they must all be collected before this point.
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<LevelViewMediator>(*this));
}

// ---- Mediator ----

LevelViewMediator::LevelViewMediator(const LevelWidgets& view) : Mediator("LEVEL"), view_(view) {}

// Takes the close listener off, since it captures the mediator. Running OnRemove a second time
// does nothing, because closeId_ is 0 by then.
LevelViewMediator::~LevelViewMediator() { OnRemove(); }

std::vector<std::string> LevelViewMediator::ListNotificationInterests() const {
  return {Mediators::LEVEL_VIEW_SHOW, Mediators::LEVEL_VIEW_ITEM_HIDE, Mediators::LEVEL_VIEW_ITEM_SHOW};
}

void LevelViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  const std::string& name = notification.GetName();
  if (name == Mediators::LEVEL_VIEW_SHOW) {
    SetView();
    _isInit = true;
  } else if (name == Mediators::LEVEL_VIEW_ITEM_HIDE) {
    SetItemHide();
  } else if (name == Mediators::LEVEL_VIEW_ITEM_SHOW) {
    SetItemShow();
  }
}

void LevelViewMediator::OnRegister() {
  if (engine::Button* close = view_.btnClose.Get()) closeId_ = close->onClick.Add([this] { OnClose(); });
}

void LevelViewMediator::OnRemove() {
  if (engine::Button* close = view_.btnClose.Get(); close && closeId_ != 0) close->onClick.Remove(closeId_);
  closeId_ = 0;
}

void LevelViewMediator::OnClose() { UIViewManager::Instance().HideView(Views::LEVEL_VIEW); }

void LevelViewMediator::SetItemText(LevelNewItemComponent& card, int index) {
  // The index set here also picks the name in OnClick and the delay in Slide.
  card.index = index;
  const auto& names = LanguageConfig::constellation_names;
  SetText(card.txtTitle, index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : "");
  SetText(card.txtContent, LanguageConfig::level_unlock_weapon);
}

// Walks the chapters in order. Those already passed turn dark, the first one not passed becomes
// current, all later ones are locked and the walk ends. With last levels of 10, 20 and 30 and a
// player at 15, the cards read 10/10, 15/20 and 0/30. If every chapter is passed, no card is
// current and the list is not scrolled.
void LevelViewMediator::SetView() {
  const int actual = GD::ActualLevel();
  const int count = std::min(static_cast<int>(view_.levelItems.size()), kChapterCount);
  int startCard = 0;
  for (int i = 0; i < count; ++i) {
    LevelNewItemComponent* card = view_.levelItems[static_cast<size_t>(i)].Get();
    if (!card) continue;
    SetItemText(*card, i);
    card->SetBtnClick();
    const int last = kChapterLevels[static_cast<size_t>(i)];
    if (actual > last) {
      SetText(card->txtProgress, fmt::format("({0}/{0})", last));
      card->SetImageDark();
      continue;
    }
    // kCurrentColor opens a colour tag that the format string closes, so only the player's level
    // is tinted.
    SetText(card->txtProgress, fmt::format("({0}{1}</color>/{2})", kCurrentColor, actual, last));
    card->SetImageActive();
    // Locked cards get no click listener here; they are wired by the outer loop once the player
    // reaches them.
    for (int j = i + 1; j < count; ++j) {
      LevelNewItemComponent* later = view_.levelItems[static_cast<size_t>(j)].Get();
      if (!later) continue;
      SetItemText(*later, j);
      SetText(later->txtProgress, fmt::format("(0/{0})", kChapterLevels[static_cast<size_t>(j)]));
      later->SetImageGray(GameUtils::GetGrayMaterial());
    }
    // From the third chapter on, the list is scrolled to the current card. With thirteen chapters,
    // i = 4 gives 5 / 13, about 0.38, and the slide starts at card 3, one before the current card.
    if (i >= 2) {
      if (engine::ScrollRect* list = view_.srlRect.Get()) {
        list->SetVerticalNormalizedPosition(static_cast<float>(i + 1) / static_cast<float>(kChapterCount));
      }
      startCard = i - 1;
    }
    break;
  }
  for (int i = startCard; i < static_cast<int>(view_.levelItems.size()); ++i) {
    if (LevelNewItemComponent* card = view_.levelItems[static_cast<size_t>(i)].Get()) Slide(*card, kRestX, &kOutX);
  }
}

void LevelViewMediator::SetItemHide() {
  // Without the button, the map cannot be closed from here while the NPC speaks.
  if (engine::Button* close = view_.btnClose.Get()) screens::SetActive(&close->gameObject(), false);
  for (const auto& item : view_.levelItems) {
    if (LevelNewItemComponent* card = item.Get()) Slide(*card, kOutX, nullptr);
  }
}

void LevelViewMediator::SetItemShow() {
  if (engine::Button* close = view_.btnClose.Get()) screens::SetActive(&close->gameObject(), true);
  for (const auto& item : view_.levelItems) {
    if (LevelNewItemComponent* card = item.Get()) Slide(*card, kRestX, &kOutX);
  }
}

void LevelViewMediator::Slide(LevelNewItemComponent& card, float toX, const float* fromX) {
  auto* rect = card.gameObject().GetComponent<engine::RectTransform>();
  engine::World* world = engine::World::Current();
  if (!rect || !world) return;
  // A slide that is still running or waiting would pull the card towards its old target, so it is
  // ended first.
  world->tweens().Kill(rect);
  // Set at once, not by the tween, so that the card is already out of place while it waits for its
  // delay. Card 3 waits 3 * 0.05 = 0.15 seconds.
  if (fromX) rect->SetAnchoredPosition({*fromX, rect->anchoredPosition().y});
  world->tweens()
      .AnchorPosX(*rect, toX, kSlideSeconds)
      .SetDelay(kSlideStep * static_cast<float>(card.index))
      .SetEase(engine::Ease::OutQuad);
}

}  // namespace drovelGame
