#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "game/core/UIView.h"
#include "game/screens/ScreenWidgets.h"
#include "game/widgets/HoldRepeat.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace drovelGame {

class CustomEventHandler;

// The conversion screen's widgets, held weakly: they go with the scene.
struct ConversionWidgets {
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::GameObject> tranConversion;
  engine::Ref<engine::Button> btnAdd;
  engine::Ref<engine::Button> btnSub;
  engine::Ref<CustomEventHandler> eventAdd;
  engine::Ref<CustomEventHandler> eventSub;
  engine::Ref<engine::Button> btnConver;
  engine::Ref<engine::Button> btnFree;
  engine::Ref<engine::Text> txtDiamondCount;
  engine::Ref<engine::Text> txtConverDiamond;
  engine::Ref<engine::Text> txtConverCoin;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtConvert;
  engine::Ref<engine::Text> txtGetMore;
};

// Diamonds turned into coins at the exchange rate of the current fire-power price.
class ConversionView : public UIView, public ConversionWidgets {
 public:
  void OnLoad() override;
  void OnInit() override;
};

class ConversionViewMediation : public engine::mvc::Mediator {
 public:
  static constexpr int kFlyInIcons = 20;
  static constexpr float kFlyInSeconds = 0.25f;

  ConversionViewMediation(std::string name, const ConversionWidgets& view);
  ~ConversionViewMediation() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  void OnClickAddDown();
  void OnClickAddUp();
  void OnClickSubDown();
  void OnClickSubUp();
  // Flies the coins in and converts the chosen diamonds when they land; one conversion at a time.
  void OnClickConver();
  void OnClickFree();
  void OnClickClose();

  int diamondCount() const { return _diamondCount; }

 private:
  void SetDiamondCount(int count);
  void OnClickAdd();
  void OnClickSub();
  void ReleaseHolds();
  // Takes the screen's callbacks back from its widgets.
  void Unwire();

  ConversionWidgets view_;
  int _diamondCount = 0;
  HoldRepeat addRepeat_{[this] { OnClickAdd(); }};
  HoldRepeat subRepeat_{[this] { OnClickSub(); }};
  bool converting_ = false;  // a conversion is flying in
  screens::ButtonListeners listeners_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
