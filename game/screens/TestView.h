#pragma once

#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "game/core/UIView.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace drovelGame {

// The widgets of the debug screen, held weakly: they go with the scene.
struct TestWidgets {
  // One panel: its object, confirm button and numbered input fields.
  struct Panel {
    engine::Ref<engine::GameObject> tran;
    engine::Ref<engine::Button> btnEnter;
    std::vector<engine::Ref<engine::InputField>> fields;
  };

  engine::Ref<engine::Text> TxtVersions;
  engine::Ref<engine::Text> TxtGaId;
  // Says why the last entry was refused; empty after one that was taken.
  engine::Ref<engine::Text> TxtMessage;
  engine::Ref<engine::Button> BtnEnter;
  engine::Ref<engine::GameObject> TranMain;
  engine::Ref<engine::Button> BtnClose;
  // Menu buttons, panel for panel.
  std::vector<engine::Ref<engine::Button>> menuButtons;
  Panel TranVenomAngle, TranWeapon, TranLevel, TranChangeWeapon, TranBG, TranPlayer, TranItem;
  engine::Ref<engine::InputField> venomProperty;
  engine::Ref<engine::Dropdown> DropdownVenom;
  engine::Ref<engine::InputField> levelGold;
  engine::Ref<engine::Dropdown> DropItem;
  engine::Ref<engine::InputField> itemProperty;

  std::vector<Panel*> Panels() {
    return {&TranVenomAngle, &TranWeapon, &TranLevel, &TranChangeWeapon, &TranBG, &TranPlayer, &TranItem};
  }
};

// The makers' tuning screen of a test-mode run: panels that edit angles, upgrades, the level and
// coins, the side weapon, the backdrop, the craft and pickup drops in memory.
class TestView : public UIView, public TestWidgets {
 public:
  static constexpr const char* kTemplate = "GameUI/TestView/ui_testview";

  void OnLoad() override;
  void OnInit() override;
};

// Fills the panels from the game's state and applies what is entered. An entry that is not a
// whole number, is negative or lies past its table is refused with a message and changes nothing.
class TestViewMediator : public engine::mvc::Mediator {
 public:
  static constexpr std::array<const char*, 8> kItemNames{"病毒减速", "射速",     "火力",     "金币",
                                                         "飞机减速", "病毒加速", "病毒放大", "僚机"};
  // Textures of the desktop and Android backdrop, scrollers of the iOS one.
  static constexpr int kBackgroundCount = 7;
  static constexpr int kIosBackgroundCount = 6;

  explicit TestViewMediator(const TestWidgets& view);

  void OnRegister() override;

  void OnClickEnter();
  void OnClickClose();
  void ShowPanel(TestWidgets::Panel& panel);
  void OnVenomAngleEnter();
  void OnWeaponEnter();
  void OnLevelEnter();
  void OnChangeWeaponEnter();
  void OnBgEnter();
  void OnPlayerEnter();
  void OnItemEnter();

 private:
  // The whole number in `field`, within [min, max]; otherwise the refusal is shown and none.
  std::optional<int> ReadInt(const engine::Ref<engine::InputField>& field, const char* what, int min, int max);
  std::optional<float> ReadFloat(const engine::Ref<engine::InputField>& field, const char* what, float min);
  void Refuse(const std::string& message);
  void BackToMenu();
  void Refresh();
  void SetWeaponPanel();
  void SetVenomProperty(int row);
  void SetItemProperty(int index);
  static void SetField(const engine::Ref<engine::InputField>& field, const std::string& text);
  static bool Empty(const engine::Ref<engine::InputField>& field);

  TestWidgets view_;
};

}  // namespace drovelGame
