/*
 * Declares an upgrade panel with three tabs, split between a view that holds the widgets and plays
 * the panel's animations and a mediator that reacts to notifications and presses. The view
 * inherits its widget bundle, so it can be passed straight to the mediator's constructor, and the
 * mediator keeps a bundle of its own by value. Main, weapon and coin rows share one shape, Row, so
 * common helpers can draw and handle them. Callbacks that may outlive the mediator can be wrapped
 * by Guarded, which checks a life token before touching it.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Event.h"
#include "game/core/UIView.h"
#include "game/screens/ScreenWidgets.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
// Forward declarations are enough because these types appear here only as Ref arguments and raw
// pointers; code that calls their methods must include their full definitions.
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace drovelGame {

class UIWeaponItem;

// The upgrade panel's widgets, held weakly: they go with the scene. Rows are 0 and 1, tabs 0 (main
// gun), 1 (side weapon) and 2 (coins).
struct PropertyWidgets {
  engine::Ref<engine::RectTransform> tranProperty;
  std::array<engine::Ref<engine::Button>, 3> btnPropertys;
  std::array<engine::Ref<engine::GameObject>, 3> tranUpGradeTips;
  std::array<engine::Ref<engine::GameObject>, 3> tranGuideTips;
  std::array<engine::Ref<engine::Image>, 2> imgWeapons;
  engine::Ref<engine::RectTransform> rectTranFreeTip;
  engine::Ref<engine::Button> btnSelcet;
  engine::Ref<engine::GameObject> objLock;
  engine::Ref<engine::GameObject> objNewWeaponTip;
  // A plain value among the weak handles: a copy of this struct keeps the position as it was when
  // copied.
  engine::Vec3 mainPropertyPos;

  engine::Ref<engine::RectTransform> tranMain;
  // The arrays of buttons, costs, icons, titles and levels run in parallel: index 1 in each
  // belongs to the same row, and index 2 is out of range here though valid for the tab arrays.
  std::array<engine::Ref<engine::Button>, 2> btnMainUpGrades;
  std::array<engine::Ref<engine::Text>, 2> txtMainUpGradeCosts;
  std::array<engine::Ref<engine::Image>, 2> imgMainUpGradeIcons;
  std::array<engine::Ref<engine::Text>, 2> txtMainUpGradeTitles;
  std::array<engine::Ref<engine::Text>, 2> txtMainLevels;
  engine::Ref<engine::GameObject> upTranSpeed;
  engine::Ref<engine::GameObject> upTranFire;

  engine::Ref<engine::RectTransform> tranWeapon;
  engine::Ref<engine::RectTransform> tranListParent;
  std::array<engine::Ref<engine::Button>, 2> btnWeaponUpGrades;
  std::array<engine::Ref<engine::Text>, 2> txtWeaponUpGradeCosts;
  std::array<engine::Ref<engine::Text>, 2> txtWeaponUpGradeTitles;
  std::array<engine::Ref<engine::Text>, 2> txtWeaponLevels;
  engine::Ref<engine::GameObject> objMaxWeapon;
  engine::Ref<engine::RectTransform> tranSelectWeapon;
  engine::Ref<engine::Text> txtContent;
  // Belongs to the same two weapon rows as the arrays above, so its order must match theirs.
  std::array<engine::Ref<engine::Image>, 2> imgWeaponUpGradeIcons;

  engine::Ref<engine::RectTransform> tranCoin;
  std::array<engine::Ref<engine::Button>, 2> btnCoinUpGrades;
  std::array<engine::Ref<engine::Text>, 2> txtCoinUpGradeCosts;
  std::array<engine::Ref<engine::Image>, 2> imgCoinUpGradeIcons;
  std::array<engine::Ref<engine::Text>, 2> txtCoinUpGradeTitles;
  std::array<engine::Ref<engine::Text>, 2> txtCoinLevels;

  engine::Ref<engine::Animator> ani;
};

// The strip of three upgrade tabs on the home screen above the craft.
class PropertyView : public UIView, public PropertyWidgets {
 public:
  static constexpr const char* ANIM_IN = "anim_propertyview_in";
  static constexpr const char* ANIM_OUT = "anim_propertyview_out";

  void OnLoad() override;
  void OnInit() override;
  void OnShow(Callback callback) override;
  void OnHide(Callback callback) override;
  void OnRemove() override;

 private:
  void PlayAnimation(const char* state);
};

// Fills the panel from the upgrade rules and turns its presses into upgrade requests, videos,
// weapon choices and the conversion screen.
class PropertyViewMediator : public engine::mvc::Mediator {
 public:
  static constexpr const char* UPGRADE_ACTIVE = "anniu_b_1";
  static constexpr const char* UPGRADE_INACTIVE = "anniu_b_3";
  static constexpr const char* UPGRADE_GREEN = "anniu_b_4";
  static constexpr const char* PROP_SELECT = "anniu_a_2";
  static constexpr const char* PROP_UNSELECT = "anniu_a_1";
  static constexpr const char* WEAPON_ITEM_SELECT = "anniu_c_3";
  static constexpr const char* WEAPON_ITEM_UN_SELECT = "anniu_c_3";
  static constexpr const char* WEAPON_ITEM_LOCK = "anniu_c_2";
  static constexpr const char* ADICON = "ADStubiao";
  static constexpr const char* COINICON = "zhuanniu3-0";
  static constexpr const char* UPGRADE_TIP = "biaoshi_1";
  static constexpr const char* FREE_UPGRADE_TIP = "biaoshi_2";
  static constexpr const char* ANIM_TAB_UP = "anim_propertyview_tab_up";
  static constexpr const char* ANIM_TAB_DOWN = "anim_propertyview_tab_down";
  static constexpr const char* ANIM_SUBVIEW_IN = "anim_propertyview_subview_in";
  static constexpr int WEAPON_TAB_LEVEL = 5;  // the side-weapon tab opens with the sixth level
  static constexpr float CRAFT_MOVE = 1.7f;
  static constexpr float CRAFT_MOVE_SECONDS = 0.3f;
  static constexpr float SLOT_SPACING = 170;  // slots side by side in the weapon list

  // A PropertyView can be passed as `view`, but only its PropertyWidgets part is taken, so the
  // widgets must be filled in beforehand.
  PropertyViewMediator(std::string name, const PropertyWidgets& view);
  ~PropertyViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  void OnClickTab(int tab);
  void OnClickMainUpGrade(int row);
  void OnClickWeaponUpGrade(int row);
  void OnClickCoinUpGrade(int row);
  void OnClickWeaponSelect(int id);

  // Can be -1, so check it before using it as an array index.
  int index() const { return _index; }
  int weaponID() const { return _weaponID; }
  int propertyIndex() const { return _propertyIndex; }
  // Returns the live list, not a copy; the reference must not outlive the mediator, and the
  // entries are weak handles.
  const std::vector<engine::Ref<UIWeaponItem>>& items() const { return _itemList; }

 private:
  // One row's widgets.
  struct Row {
    // Raw pointers do not follow a widget's life as Ref does, so build a Row when it is needed and
    // do not keep it after the scene may have gone.
    engine::Button* button;
    engine::Text* cost;
    engine::Image* icon;
    engine::Text* title;
    engine::Text* level;
  };
  Row MainRow(int i) const;
  Row WeaponRow(int i) const;
  Row CoinRow(int i) const;

  void Init();
  void Refresh();
  void SetMainTabView();
  void SetWeaponTabView();
  void SetCoinTabView();
  // A row's three looks are capped, free and priced; each setter takes a Row, so it does not need
  // to know which tab the row came from.
  void SetCapRow(const Row& row);
  void SetFreeRow(const Row& row);
  // The coin icon and the price in white when the coins cover it, else in `col`.
  void SetPriceRow(const Row& row, float price);

  void CheckMainUpGradeTip();
  void CheckWeaponUpGradeTip();
  void CheckCoinUpGradeTip();
  bool IsWeaponUpGradeTip() const;
  void SetMark(int tab, const char* sprite, bool shown);

  // A row's press: the free video, the conversion screen or the coin request.
  void OnClickUpGrade(const Row& row, int propertyIndex, int freeOffer, const char* videoTag, const char* freeRequest,
                      const char* coinRequest);

  void SetWeaponLockState();
  void SetSelectWeaponFarmPos(int id);
  void SelectWeapon(int id);
  void SetSlotPicture(UIWeaponItem* item, const char* sprite) const;
  void SetWeaponImages();
  void AdMaxWeaponCallback(bool finished, int trialWeapon);
  void SetMaxWeaponState();

  void SetGuideTipSetActive(int tab, bool on);
  void SendGuideUp(int tab);
  void SetTabPictures();
  void HideSubViews();
  void OnClickSelect();
  void MoveCraft(float offset);
  void PlayPanel(const char* state);

  engine::SpritePtr MainSprite(const char* name) const;
  UIWeaponItem* Item(int id) const;
  // A callback that runs only while this mediator lives.
  template <class Arg>
  std::function<void(Arg)> Guarded(std::function<void(PropertyViewMediator&, Arg)> body) {
    // The weak token is tested before `this` is used, so a late call after destruction drops its
    // argument and does nothing. The test does not keep the mediator alive, so destruction must
    // not run on another thread at the same time. Arg cannot be deduced from a lambda and must be
    // spelled out, as in Guarded<int>(...). An empty `body` would throw std::bad_function_call
    // when called.
    return [life = std::weak_ptr<char>(life_), this, body = std::move(body)](Arg arg) {
      if (!life.expired()) body(*this, arg);
    };
  }

  // A separate copy of the handles: reassigning a widget in the view later does not change it
  // here.
  PropertyWidgets view_;
  // Starts at -1, outside the tab range 0 to 2, so no tab matches it at first.
  int _index = -1;
  int _weaponID = -1;
  // The braces zero both entries; without them the ints would start indeterminate.
  std::array<int, 2> _levelMaxs{};
  int _propertyIndex = -1;
  std::vector<engine::Ref<UIWeaponItem>> _itemList;
  engine::SpriteAtlasPtr _weaponAtlas;
  engine::SpriteAtlasPtr _mainAtlas;
  // The dark red SetPriceRow uses for a price the coins do not cover.
  engine::Color col = engine::Color::FromBytes(139, 41, 41);
  screens::ButtonListeners listeners_;
  // The sole strong owner of the token Guarded watches; a strong copy kept elsewhere would let
  // callbacks reach a destroyed mediator. Members are destroyed in reverse order, so staying last
  // makes the token expire before the listeners, atlases and widget handles go. The char's value
  // carries no meaning.
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace drovelGame
