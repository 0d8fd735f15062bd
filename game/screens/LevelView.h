#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/render/Material.h"
#include "engine/util/Event.h"
#include "game/core/UIView.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace drovelGame {

class LevelViewComponent;

// One chapter card of the chapter map. Template fields: the widgets below, by reference, and
// the chapter's index.
class LevelNewItemComponent : public engine::Component {
 public:
  enum State { kNone = -1, kCleared = 1, kCurrent = 2, kLocked = 3 };
  static constexpr engine::Color kDarkTint = engine::Color::FromBytes(200, 200, 200);

  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::Button> btnClick;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::Image> imgIcon;
  std::vector<engine::Ref<engine::Image>> imgWeapon;
  int index = 0;
  engine::Ref<engine::GameObject> objClear;

  void OnDestroy() override;

  // The card's clicks go to OnClick only.
  void SetBtnClick();
  // Hides the cards and lets the NPC name the chapter; the cards come back when the line closes.
  void OnClick();
  void SetImageDark();
  void SetImageActive();
  // Locks the card; without a material nothing changes.
  void SetImageGray(const engine::MaterialPtr& material);

  int state() const { return _state; }

 private:
  // The card's own picture, the icon and the weapon pictures.
  std::vector<engine::Image*> Pictures() const;
  void SetClickable(bool clickable);

  int _state = kNone;
  engine::Event<>::Id clickId_ = 0;
};

// The widgets of the chapter map, held weakly: they go with the scene.
struct LevelWidgets {
  engine::Ref<LevelViewComponent> levelViewComponent;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::ScrollRect> srlRect;
  std::vector<engine::Ref<LevelNewItemComponent>> levelItems;
};

// The chapter map: a scroll list of the thirteen chapter cards.
class LevelView : public UIView, public LevelWidgets {
 public:
  static constexpr const char* kTemplate = "GameUI/LevelView/ui_newlevelview";

  void OnLoad() override;
  void OnInit() override;
};

// Sets the cards from the player's level on every show and slides them in and out around the
// NPC's line.
class LevelViewMediator : public engine::mvc::Mediator {
 public:
  static constexpr float kRestX = 1080;
  static constexpr float kOutX = 2200;
  static constexpr float kSlideSeconds = 0.6f;
  static constexpr float kSlideStep = 0.05f;
  static constexpr const char* kCurrentColor = "<color=#00ffffff>";

  explicit LevelViewMediator(const LevelWidgets& view);
  ~LevelViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  // Wires the close button.
  void OnRegister() override;
  void OnRemove() override;

  void OnClose();
  bool isInit() const { return _isInit; }

 private:
  void SetView();
  void SetItemHide();
  void SetItemShow();
  static void SetItemText(LevelNewItemComponent& card, int index);
  // Card `index` slides to `toX` after its delay, from `fromX` when given.
  static void Slide(LevelNewItemComponent& card, float toX, const float* fromX);

  LevelWidgets view_;
  bool _isInit = false;
  engine::Event<>::Id closeId_ = 0;
};

}  // namespace drovelGame
