/*
 * Runs the upgrade panel with its three tabs: main gun, side weapon and coins. PropertyView finds
 * the widgets and plays the in and out animations; PropertyViewMediator holds the state, with
 * _index as the open tab (-1 for none) and _weaponID as the slot drawn as selected. Upgrade
 * presses become notifications that the command layer carries out, and its refresh makes the
 * mediator redraw rows and tab marks from GameGlobalData. Offers and trials are decided before
 * PROPERTY_INIT arrives and are mainly displayed here. Rows share one drawing scheme: maximum
 * level, free offer or price.
 */
#include "game/screens/PropertyView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/WeaponMaxManager.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/ResLoadManager.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/config/GameJson.h"
#include "game/core/language/LanguageConfig.h"
#include "game/screens/MainProxy.h"
#include "game/screens/PropertyProxy.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/TutorialManager.h"
#include "game/screens/UIWeaponItem.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/GameAnalysisData.h"
#include "game/services/UmConfig.h"

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <system_error>

namespace drovelGame {
namespace {

using GD = GameGlobalData;
using screens::Find;
using screens::FindObject;

constexpr const char* kMainAtlas = "GameAtlas/MainAtlas";
constexpr float kHideSeconds = 0.3f;
constexpr engine::Vec2 kCoinIconSize{60, 60};
constexpr engine::Vec2 kVideoIconSize{77, 56.5f};
constexpr engine::Vec2 kSelectFramePos{0, 8.5f};
constexpr engine::Vec2 kTrialTipPos{0, -105};
constexpr const char* kTabClicks[] = {"type@主武器Tab", "type@副武器Tab", "type@金币离线Tab"};

void Send(const char* name, engine::mvc::Body body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

// A reference whose widget is gone gives null and is passed over, so callers need not check
// whether the scene still has it.
template <class T>
void SetShown(const engine::Ref<T>& widget, bool shown) {
  if (T* w = widget.Get()) screens::SetActive(&w->gameObject(), shown);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) { screens::SetActive(object.Get(), shown); }

template <class T>
bool Shown(const engine::Ref<T>& widget) {
  const T* w = widget.Get();
  return w && w->gameObject().activeSelf();
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetInteractable(engine::Button* button, bool on) {
  if (button && button->interactable() != on) button->SetInteractable(on);
}

MaxWeaponState TrialState() { return static_cast<MaxWeaponState>(GD::MaxWeaponState); }

bool VideoReady(const char* availability) { return AdManager::Instance().IsLoad(GD::AD_VEDIO, availability); }

// Levels are row indexes from 0, so a table of 50 rows is at its cap at level 49.
int CapOf(int rows) { return rows - 1; }

// A Weapon row's ID text as a number; 0 when it is not one.
int ParseId(const std::string& text) {
  int id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text has to be a number that fits an int: "12" gives 12, while "12a", an empty text
  // and an overflow give 0.
  return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

std::string WeaponStatName(int weaponID, int stat) {
  const auto& weapons = GameJson::Instance().WeaponJson;
  // Two lookups follow each other: the table row gives the ID, and the ID picks the name list. A
  // miss in either gives an empty name instead of an access out of range.
  if (!weapons.Has(weaponID)) return {};
  const int id = ParseId(weapons[weaponID].ID);
  const auto& names = LanguageConfig::WEAPON_PROPTERY_NAMES;
  if (id < 0 || id >= static_cast<int>(names.size())) return {};
  const auto& stats = names[static_cast<size_t>(id)];
  return stat < static_cast<int>(stats.size()) ? stats[static_cast<size_t>(stat)] : std::string();
}

}  // namespace

// ---- PropertyView ----

void PropertyView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::PROPERTY_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORT));
}

void PropertyView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  engine::GameObject* strip = FindObject(root, "TranProperty");
  tranProperty = Find<engine::RectTransform>(root, "TranProperty");
  // The mark and the finger are children of their tab's button, so renaming a button in the
  // template loses these two as well.
  for (size_t t = 0; t < btnPropertys.size(); ++t) {
    btnPropertys[t] = Find<engine::Button>(strip, "BtnProperty" + std::to_string(t));
    engine::GameObject* tab = btnPropertys[t] ? &btnPropertys[t]->gameObject() : nullptr;
    tranUpGradeTips[t] = FindObject(tab, "ImgTip");
    tranGuideTips[t] = FindObject(tab, "TranFinger");
  }
  for (size_t i = 0; i < imgWeapons.size(); ++i) {
    imgWeapons[i] = Find<engine::Image>(strip, "BtnProperty1/ImgIcon" + std::to_string(i));
  }
  rectTranFreeTip = Find<engine::RectTransform>(strip, "ImgFreeFrame");
  btnSelcet = Find<engine::Button>(root, "BtnSelect");
  objLock = FindObject(strip, "ImgLock");
  objNewWeaponTip = FindObject(strip, "ImgUnTip");
  if (btnPropertys[0]) mainPropertyPos = btnPropertys[0]->transform().position();

  // The rows of one sub-panel: "BtnProperty<i>" with its icon and price, "TxtProperty<i>" and
  // "TxtPropertyLevel<i>".
  auto bindRows = [](engine::GameObject* panel, auto& buttons, auto& costs, auto& icons, auto& titles, auto& levels) {
    // The three sub-panels share this naming, with the price text below the icon, and the title
    // and level texts beside the button, directly under the panel.
    for (size_t i = 0; i < 2; ++i) {
      const std::string n = std::to_string(i);
      buttons[i] = Find<engine::Button>(panel, "BtnProperty" + n);
      icons[i] = Find<engine::Image>(panel, "BtnProperty" + n + "/ImgIcon");
      costs[i] = Find<engine::Text>(panel, "BtnProperty" + n + "/ImgIcon/TxtCost");
      titles[i] = Find<engine::Text>(panel, "TxtProperty" + n);
      levels[i] = Find<engine::Text>(panel, "TxtPropertyLevel" + n);
    }
  };
  engine::GameObject* main = FindObject(root, "TranMain");
  tranMain = Find<engine::RectTransform>(root, "TranMain");
  bindRows(main, btnMainUpGrades, txtMainUpGradeCosts, imgMainUpGradeIcons, txtMainUpGradeTitles, txtMainLevels);
  upTranSpeed = FindObject(main, "TranFingerSpeed");
  upTranFire = FindObject(main, "TranFingerFire");

  engine::GameObject* weapon = FindObject(root, "TranWeapon");
  tranWeapon = Find<engine::RectTransform>(root, "TranWeapon");
  tranListParent = Find<engine::RectTransform>(weapon, "SlvWeapon/Viewport/Content");
  bindRows(weapon, btnWeaponUpGrades, txtWeaponUpGradeCosts, imgWeaponUpGradeIcons, txtWeaponUpGradeTitles,
           txtWeaponLevels);
  objMaxWeapon = FindObject(weapon, "ImgMaxWeaponTip");
  tranSelectWeapon = Find<engine::RectTransform>(weapon, "ImgSelectWeapon");
  txtContent = Find<engine::Text>(weapon, "ImgMaxWeaponTip/TxtContent");

  engine::GameObject* coin = FindObject(root, "TranCoin");
  tranCoin = Find<engine::RectTransform>(root, "TranCoin");
  bindRows(coin, btnCoinUpGrades, txtCoinUpGradeCosts, imgCoinUpGradeIcons, txtCoinUpGradeTitles, txtCoinLevels);

  if (root) ani = root->GetComponent<engine::Animator>();
  // The mediator is built from the widget block, so this comes after the searches.
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<PropertyViewMediator>(Mediators::PROPERTY, *this));
}

void PropertyView::OnShow(Callback callback) {
  // The base gets an empty callback, so the caller's runs once, from here, right after the
  // animation has started and without waiting for its end.
  UIView::OnShow({});
  PlayAnimation(ANIM_IN);
  if (callback) callback();
}

void PropertyView::OnHide(Callback callback) {
  // The sub-panels vanish at once, while the rest plays its out animation; HideLater receives the
  // callback together with the delay of 0.3 seconds.
  for (const auto* panel : {&tranMain, &tranWeapon, &tranCoin}) SetShown(*panel, false);
  PlayAnimation(ANIM_OUT);
  HideLater(kHideSeconds, std::move(callback));
}

void PropertyView::OnRemove() { ApplicationFacade::Instance().RemoveMediator(Mediators::PROPERTY); }

void PropertyView::PlayAnimation(const char* state) {
  // A state the animator does not know is skipped, so a template without these animations still
  // opens and closes.
  if (engine::Animator* animator = ani.Get(); animator && animator->HasState(state)) animator->Play(state, 0, 0);
}

// ---- PropertyViewMediator ----

PropertyViewMediator::PropertyViewMediator(std::string name, const PropertyWidgets& view)
    : Mediator(std::move(name)), view_(view) {}

PropertyViewMediator::~PropertyViewMediator() { listeners_.Clear(); }

std::vector<std::string> PropertyViewMediator::ListNotificationInterests() const {
  return {Mediators::PROPERTY_INIT,           Mediators::PROPERTY_REFRESH_VIEW, Mediators::SET_COIN,
          Mediators::PROPERTY_NEW_WEAPON_TIP, Mediators::PROPERTY_HIDE_VIEW,    Mediators::PROPERTY_GOLD_REFRESH_GUIDE};
}

void PropertyViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  const std::string& name = notification.GetName();
  if (name == Mediators::PROPERTY_INIT) {
    Init();
  } else if (name == Mediators::PROPERTY_REFRESH_VIEW || name == Mediators::SET_COIN) {
    // A change of coins redraws rows and marks alike, because prices are coloured, and marks set,
    // by what the balance covers.
    Refresh();
  } else if (name == Mediators::PROPERTY_NEW_WEAPON_TIP) {
    SetShown(view_.objNewWeaponTip, true);
  } else if (name == Mediators::PROPERTY_HIDE_VIEW) {
    OnClickSelect();
  } else if (name == Mediators::PROPERTY_GOLD_REFRESH_GUIDE) {
    SetGuideTipSetActive(-1, false);
  }
}

void PropertyViewMediator::OnRegister() {
  for (int t = 0; t < 3; ++t)
    listeners_.Listen(view_.btnPropertys[static_cast<size_t>(t)], [this, t] { OnClickTab(t); });
  for (int i = 0; i < 2; ++i) {
    const auto row = static_cast<size_t>(i);
    listeners_.Listen(view_.btnMainUpGrades[row], [this, i] { OnClickMainUpGrade(i); });
    listeners_.Listen(view_.btnWeaponUpGrades[row], [this, i] { OnClickWeaponUpGrade(i); });
    listeners_.Listen(view_.btnCoinUpGrades[row], [this, i] { OnClickCoinUpGrade(i); });
  }
  _weaponAtlas = engine::AtlasLibrary::Load(ResPath::WEAPONATLAS);
  _mainAtlas = engine::AtlasLibrary::Load(kMainAtlas);
  _weaponID = GD::WeaponID;

  engine::RectTransform* list = view_.tranListParent.Get();
  const auto& weapons = GameJson::Instance().WeaponJson;
  for (int k = 0; k < weapons.Count(); ++k) {
    UIWeaponItem* item = ResLoadManager::Instance().ResLoad<UIWeaponItem>(ResPath::UI_WEAPON_ITEM);
    if (!item) {
      engine::log::Error("ResLoad is null:{}", ResPath::UI_WEAPON_ITEM);
      // Stops instead of skipping the slot: Item uses the weapon id as a position in _itemList, so
      // a gap would shift the later slots by one.
      break;
    }
    const WeaponStruct& row = weapons[k];
    item->SetParent(list ? &list->transform() : nullptr);
    if (auto* rect = engine::RectTransform::Find(item->gameObject())) {
      // Centres the slots around 0: with 4 weapons the factors are -1.5, -0.5, 0.5 and 1.5 times
      // SLOT_SPACING.
      rect->SetAnchoredPosition({(static_cast<float>(k) - (weapons.Count() - 1) / 2.f) * SLOT_SPACING, 0});
    }
    item->SetOnClick(Guarded<int>([](PropertyViewMediator& self, int id) { self.OnClickWeaponSelect(id); }));
    item->SetIcon(_weaponAtlas ? _weaponAtlas->GetSprite(row.ImageName) : nullptr);
    item->ID = ParseId(row.ID);
    if (k < GD::OpenWeaponCount) SetText(item->TxtContent.Get(), "");
    _itemList.emplace_back(item);
  }
}

void PropertyViewMediator::OnRemove() { listeners_.Clear(); }

// ---- rows ----

PropertyViewMediator::Row PropertyViewMediator::MainRow(int i) const {
  // The pointers are taken from the references afresh and may be null, so a Row is for use within
  // one call, not for keeping.
  const auto r = static_cast<size_t>(i);
  return {view_.btnMainUpGrades[r].Get(), view_.txtMainUpGradeCosts[r].Get(), view_.imgMainUpGradeIcons[r].Get(),
          view_.txtMainUpGradeTitles[r].Get(), view_.txtMainLevels[r].Get()};
}

PropertyViewMediator::Row PropertyViewMediator::WeaponRow(int i) const {
  const auto r = static_cast<size_t>(i);
  return {view_.btnWeaponUpGrades[r].Get(), view_.txtWeaponUpGradeCosts[r].Get(), view_.imgWeaponUpGradeIcons[r].Get(),
          view_.txtWeaponUpGradeTitles[r].Get(), view_.txtWeaponLevels[r].Get()};
}

PropertyViewMediator::Row PropertyViewMediator::CoinRow(int i) const {
  const auto r = static_cast<size_t>(i);
  return {view_.btnCoinUpGrades[r].Get(), view_.txtCoinUpGradeCosts[r].Get(), view_.imgCoinUpGradeIcons[r].Get(),
          view_.txtCoinUpGradeTitles[r].Get(), view_.txtCoinLevels[r].Get()};
}

// Starts the panel from nothing: no tab open, the equipped weapon selected, and the display
// derived anew from GameGlobalData. Unlike Refresh it also sets lock states, tab pictures and the
// trial tip.
void PropertyViewMediator::Init() {
  _index = -1;
  _weaponID = GD::WeaponID;
  CheckMainUpGradeTip();
  CheckCoinUpGradeTip();
  // Below WEAPON_TAB_LEVEL a lock takes the place of the weapon tab, and its slots and rows are
  // not filled in.
  const bool weaponTab = GD::CurLevel >= WEAPON_TAB_LEVEL;
  SetShown(view_.btnPropertys[1], weaponTab);
  SetShown(view_.objLock, !weaponTab);
  if (weaponTab) {
    CheckWeaponUpGradeTip();
    SetWeaponImages();
    SetWeaponTabView();
    SetWeaponLockState();
  }
  SetMainTabView();
  SetCoinTabView();
  SetTabPictures();
  SetShown(view_.btnSelcet, false);
  SetMaxWeaponState();
  SetGuideTipSetActive(-1, false);
}

void PropertyViewMediator::Refresh() {
  CheckMainUpGradeTip();
  CheckWeaponUpGradeTip();
  CheckCoinUpGradeTip();
  SetMainTabView();
  // Without a weapon there is no row to show; WeaponID is negative until the first is handed out.
  if (GD::WeaponID >= 0) SetWeaponTabView();
  SetCoinTabView();
}

// Callers write a price before this; MAX replaces it, so the call has to follow the price text.
void PropertyViewMediator::SetCapRow(const Row& row) {
  SetInteractable(row.button, false);
  if (row.button) {
    if (auto* image = row.button->gameObject().GetComponent<engine::Image>())
      image->SetSprite(MainSprite(UPGRADE_INACTIVE));
  }
  SetText(row.cost, LanguageConfig::MAX);
}

void PropertyViewMediator::SetFreeRow(const Row& row) {
  SetInteractable(row.button, true);
  if (row.button) {
    if (auto* image = row.button->gameObject().GetComponent<engine::Image>())
      image->SetSprite(MainSprite(UPGRADE_GREEN));
  }
  SetText(row.cost, LanguageConfig::FREE);
  // White also matters to OnClickUpGrade, which reads another colour as too expensive.
  if (row.cost) row.cost->SetColor(engine::Color::White());
  if (row.icon) {
    row.icon->SetSprite(MainSprite(ADICON));
    if (auto* rect = engine::RectTransform::Find(row.icon->gameObject())) rect->SetSizeDelta(kVideoIconSize);
  }
}

// Colours the price by affordability, and OnClickUpGrade later reads that colour to tell a
// purchase from a lack of coins. A price of 120 with 100 coins gets col, and one of exactly 100
// stays white. Whether the button can be pressed is left to the caller.
void PropertyViewMediator::SetPriceRow(const Row& row, float price) {
  if (row.button) {
    if (auto* image = row.button->gameObject().GetComponent<engine::Image>())
      image->SetSprite(MainSprite(UPGRADE_ACTIVE));
  }
  if (row.cost) row.cost->SetColor(price <= GD::CurCoin ? engine::Color::White() : col);
  if (row.icon) {
    row.icon->SetSprite(MainSprite(COINICON));
    if (auto* rect = engine::RectTransform::Find(row.icon->gameObject())) rect->SetSizeDelta(kCoinIconSize);
  }
}

void PropertyViewMediator::SetMainTabView() {
  const GameJson& tables = GameJson::Instance();
  const FireSpeedStruct speed = GD::GetFireSpeedData();
  const FirePowerStruct power = GD::GetFirePowerData();
  for (int i = 0; i < 2; ++i) {
    const Row row = MainRow(i);
    const int level = i == 0 ? GD::FireSpeedLevel : GD::FirePowerLevel;
    const int rows = i == 0 ? tables.FireSpeedJson.Count() : tables.FirePowerJson.Count();
    SetText(row.title, screens::FormatText(i == 0 ? LanguageConfig::MAIN_PROPERTY_1 : LanguageConfig::MAIN_PROPERTY_2,
                                           std::to_string(level + 1)));
    SetText(row.level, i == 0 ? GD::GetFireSpeedTxt(speed) : GD::GetFireTxt(power));
    const float price = i == 0 ? GD::GetFireSpeedCost(speed) : GD::GetFireCost(power);
    SetText(row.cost, GameUtils::FloatToUnit(price));
    // The cap is tested first, so a maxed row never shows a free offer, and the offer comes before
    // the price.
    if (level >= CapOf(rows)) {
      SetCapRow(row);
    } else if (GD::FreeUpGradeIndex == i) {
      SetFreeRow(row);
    } else {
      SetPriceRow(row, price);
    }
  }
}

void PropertyViewMediator::SetCoinTabView() {
  const int rows = GameJson::Instance().CoinLevelJson.Count();
  for (int i = 0; i < 2; ++i) {
    const Row row = CoinRow(i);
    // Both rows read the same table, each at its own level, so one row count gives the cap for
    // both.
    const int level = i == 0 ? GD::CoinCountLevel : GD::CoinOffLineLevel;
    const CoinLevelStruct data = GD::GetCoinLevelData(level);
    SetText(row.title, screens::FormatText(i == 0 ? LanguageConfig::COIN_PROPERTY_1 : LanguageConfig::COIN_PROPERTY_2,
                                           std::to_string(level + 1)));
    SetText(row.level, i == 0 ? GameUtils::FloatToUnit(GD::GetCoinValueTxt(data)) : fmt::format("{}", data.OffLine));
    const float price = i == 0 ? GD::GetCoinValueCost(data) : GD::GetOfflineValueCost(data);
    SetText(row.cost, GameUtils::FloatToUnit(price));
    if (level >= CapOf(rows)) {
      SetCapRow(row);
    } else if (GD::FreeUpGradeIndex == i + static_cast<int>(Property::Gold)) {
      SetFreeRow(row);
    } else {
      SetPriceRow(row, price);
      SetInteractable(row.button, true);
    }
  }
}

void PropertyViewMediator::SetWeaponTabView() {
  const int id = GD::WeaponID;
  if (!MainProxy::IsWeapon(id)) return;
  const MaxWeaponState state = TrialState();
  // During a free trial, or one earned by a video, the weapon is drawn at its top level, whatever
  // level is stored.
  const bool atTrialMax =
      GD::TempWeaponID == id && (state == MaxWeaponState::Free || state == MaxWeaponState::HasBeenAdUse);
  for (int i = 0; i < 2; ++i) {
    const Row row = WeaponRow(i);
    const auto r = static_cast<size_t>(i);
    int level = 0;
    float price = 0;
    if (atTrialMax) {
      // Level and limit are made equal, so the row falls into the cap branch below: a maximum of
      // 30 gives level 29, a title with Lv30 and MAX instead of a price.
      level = MainProxy::WeaponLevelMax(id, i) - 1;
      _levelMaxs[r] = level;
    } else {
      level = GD::GetWeaponLevel(id * 2, i);
      _levelMaxs[r] = MainProxy::WeaponLevelMax(id, i);
      const WeaponLevelStruct data = MainProxy::WeaponLevelRow(level);
      price = i == 0 ? GD::GetWeaponScaleCostTxt(id, data) : GD::GetWeaponFireCostTxt(id, data);
    }
    const WeaponLevelStruct shown = MainProxy::WeaponLevelRow(level);
    SetText(row.level, i == 0 ? GD::GetWeaponScaleTxt(id, shown) : GD::GetWeaponFireTxt(id, shown));
    SetText(row.title, fmt::format("{0} (Lv{1})", WeaponStatName(id, i), level + 1));
    SetText(row.cost, price == 0 ? std::string() : GameUtils::FloatToUnit(price));
    if (level >= _levelMaxs[r]) {
      SetCapRow(row);
    } else if (GD::FreeUpGradeIndex == i + static_cast<int>(Property::WeaponProperty_1)) {
      SetFreeRow(row);
    } else {
      SetPriceRow(row, price);
      // The second stat is held back when the coins suffice but its level has reached
      // FirePowerLevel: weapon 7 against gun 7 is limited, 6 against 7 is not. Too few coins do
      // not count as limited, so the button stays on and a press can lead to the conversion view.
      const bool limited = price <= GD::CurCoin && i == 1 && level >= GD::FirePowerLevel;
      if (limited) {
        // The weapon's fire power may not pass the main gun's.
        if (auto* image = row.button ? row.button->gameObject().GetComponent<engine::Image>() : nullptr) {
          // Has to follow SetPriceRow, which has just set the active picture.
          image->SetSprite(MainSprite(UPGRADE_INACTIVE));
        }
        SetText(row.cost, LanguageConfig::UPGRED_LIMITED);
      }
      SetInteractable(row.button, !limited);
    }
  }
}

// ---- tab marks ----

void PropertyViewMediator::SetMark(int tab, const char* sprite, bool shown) {
  engine::GameObject* mark = view_.tranUpGradeTips[static_cast<size_t>(tab)].Get();
  if (!mark) return;
  // The picture is changed only when the mark is to be seen, so hiding it needs no sprite.
  if (shown) {
    if (auto* image = mark->GetComponent<engine::Image>()) image->SetSprite(MainSprite(sprite));
  }
  screens::SetActive(mark, shown);
}

void PropertyViewMediator::CheckMainUpGradeTip() {
  // A free offer for either row takes the mark over and leaves isCanUpadteMain as it was.
  if (GD::FreeUpGradeIndex == 0 || GD::FreeUpGradeIndex == 1) {
    SetMark(0, FREE_UPGRADE_TIP, true);
    return;
  }
  const bool speedBuyable = GD::FireSpeedLevel < CapOf(GameJson::Instance().FireSpeedJson.Count()) &&
                            GD::GetFireSpeedCost(GD::GetFireSpeedData()) <= GD::CurCoin;
  const bool buyable = speedBuyable || GD::GetFireCost(GD::GetFirePowerData()) <= GD::CurCoin;
  GD::isCanUpadteMain = buyable ? 1 : 0;
  SetMark(0, UPGRADE_TIP, buyable);
}

void PropertyViewMediator::CheckWeaponUpGradeTip() {
  if (GD::FreeUpGradeIndex == 2 || GD::FreeUpGradeIndex == 3) {
    SetMark(1, FREE_UPGRADE_TIP, true);
    return;
  }
  // The mark gives way to a trial and to the new-weapon tip; prices are looked at only when
  // neither is there.
  const bool buyable = GD::TempWeaponID < 0 && !Shown(view_.objNewWeaponTip) && IsWeaponUpGradeTip();
  GD::isCanUpadteWeapon = buyable ? 1 : 0;
  SetMark(1, UPGRADE_TIP, buyable);
}

bool PropertyViewMediator::IsWeaponUpGradeTip() const {
  const int id = GD::WeaponID;
  if (!MainProxy::IsWeapon(id)) return false;
  const int level0 = GD::GetWeaponLevel(id * 2, 0);
  const int level1 = GD::GetWeaponLevel(id * 2, 1);
  const float price0 = GD::GetWeaponScaleCostTxt(id, MainProxy::WeaponLevelRow(level0));
  const float price1 = GD::GetWeaponFireCostTxt(id, MainProxy::WeaponLevelRow(level1));
  // Coins alone are not enough: the level must leave room below the maximum, and the second stat
  // must also be under FirePowerLevel, as on its button. With main gun level 5, a second stat at
  // level 5 earns no mark however many coins there are.
  return (GD::CurCoin >= price0 && level0 < MainProxy::WeaponLevelMax(id, 0) - 1) ||
         (GD::CurCoin >= price1 && level1 < GD::FirePowerLevel && level1 < MainProxy::WeaponLevelMax(id, 1) - 1);
}

void PropertyViewMediator::CheckCoinUpGradeTip() {
  // Offers 4 and 5 are the two coin rows, numbered as in OnClickCoinUpGrade.
  if (GD::FreeUpGradeIndex == 4 || GD::FreeUpGradeIndex == 5) {
    SetMark(2, FREE_UPGRADE_TIP, true);
    return;
  }
  const bool buyable = GD::CurCoin >= GD::GetCoinValueCost(GD::GetCoinLevelData(GD::CoinCountLevel)) ||
                       GD::CurCoin >= GD::GetOfflineValueCost(GD::GetCoinLevelData(GD::CoinOffLineLevel));
  GD::isCanUpadteCoin = buyable ? 1 : 0;
  SetMark(2, UPGRADE_TIP, buyable);
}

// ---- upgrade buttons ----

void PropertyViewMediator::OnClickMainUpGrade(int row) {
  // Pressing either button answers the finger hints, so both go, whether or not the upgrade
  // succeeds.
  SetShown(view_.upTranSpeed, false);
  SetShown(view_.upTranFire, false);
  OnClickUpGrade(MainRow(row), row, row, row == 0 ? "levelup_main_1" : "levelup_main_2",
                 Commands::MAIN_PORPERTY_UPGRADE_FREE, Commands::MAIN_PORPERTY_UPGRADE);
}

void PropertyViewMediator::OnClickWeaponUpGrade(int row) {
  // Offer indexes run on through the tabs: 0 and 1 main gun, 2 and 3 weapon, 4 and 5 coins. Weapon
  // row 1 therefore asks about offer 3.
  OnClickUpGrade(WeaponRow(row), row, row + 2, row == 0 ? "weaponlevelup1" : "weaponlevelup2",
                 Commands::WEAPON_PORPERTY_UPGRADE_FREE, Commands::WEAPON_PORPERTY_UPGRADE);
}

void PropertyViewMediator::OnClickCoinUpGrade(int row) {
  OnClickUpGrade(CoinRow(row), row, row + 4, row == 0 ? "goldup1" : "goldup2", Commands::COIN_PORPERTY_UPGRADE_FREE,
                 Commands::COIN_PORPERTY_UPGRADE);
}

// Three outcomes share this path, and their order counts. A standing free offer for the row starts
// a video before the price is looked at; a price not in white opens the conversion view; otherwise
// the coin request is sent.
void PropertyViewMediator::OnClickUpGrade(const Row& row, int propertyIndex, int freeOffer, const char* videoTag,
                                          const char* freeRequest, const char* coinRequest) {
  _propertyIndex = propertyIndex;
  if (GD::FreeUpGradeIndex == freeOffer) {
    // The answer upgrades the row that asked, whatever was pressed in between; the rules take it
    // only while that row's offer still stands, so a second answer changes nothing.
    AdManager::Instance().ShowVideo(GD::AD_VEDIO, videoTag,
                                    Guarded<bool>([propertyIndex, freeRequest](PropertyViewMediator&, bool finished) {
                                      if (finished) {
                                        Send(freeRequest, propertyIndex);
                                      } else {
                                        // A video left early sends the fail command, whose rule
                                        // then withdraws the standing offer.
                                        Send(Commands::PORPERTY_UPGRADE_FREE_FAIL);
                                      }
                                    }));
    return;
  }
  // SetPriceRow left its verdict in the colour, so altering the price colours alters what this
  // press does.
  if (row.cost && row.cost->color() != engine::Color::White()) {
    UIViewManager::Instance().ShowView(Views::CONVERSION_VIEW, Mediators::CONVERSION_INIT);
    return;
  }
  Send(coinRequest, propertyIndex);
}

// ---- weapon slots ----

UIWeaponItem* PropertyViewMediator::Item(int id) const {
  // Ids outside the list, such as -1 for no weapon or no trial, give null, as does a slot that no
  // longer exists; callers rely on that as their check.
  if (id < 0 || id >= static_cast<int>(_itemList.size())) return nullptr;
  return _itemList[static_cast<size_t>(id)].Get();
}

void PropertyViewMediator::SetWeaponLockState() {
  const auto& weapons = GameJson::Instance().WeaponJson;
  for (int k = 0; k < static_cast<int>(_itemList.size()); ++k) {
    UIWeaponItem* item = Item(k);
    if (!item) continue;
    // Unlocking follows table order, so a comparison with the count is enough.
    if (k < GD::OpenWeaponCount) {
      item->SetUnLock(MainSprite(WEAPON_ITEM_UN_SELECT));
    } else {
      item->SetLock(MainSprite(WEAPON_ITEM_LOCK), weapons.Has(k) ? weapons[k].UnLockLevel : 0);
    }
  }
  SetSelectWeaponFarmPos(GD::WeaponID);
  const int trial = GD::TempWeaponID;
  const MaxWeaponState state = TrialState();
  const bool offered =
      state == MaxWeaponState::Free || (state == MaxWeaponState::AdUse && VideoReady("SetWeaponLockState"));
  // A trial weapon may still be locked, and its slot is drawn open while the offer can be taken
  // up, which for a video trial means a loaded video. This comes after the loop, which would lock
  // it again.
  if (trial >= 1 && trial != GD::WeaponID && offered) {
    if (UIWeaponItem* item = Item(trial)) item->SetUnLock(MainSprite(WEAPON_ITEM_UN_SELECT));
  }
}

void PropertyViewMediator::SetSelectWeaponFarmPos(int id) {
  engine::RectTransform* frame = view_.tranSelectWeapon.Get();
  UIWeaponItem* item = Item(id);
  if (!frame || !item) return;
  screens::SetActive(&frame->gameObject(), true);
  // The single frame is moved below the chosen slot; scale and position are then set again, so
  // what it had under the previous slot does not carry over.
  frame->transform().SetParent(&item->transform(), false);
  frame->transform().SetLocalScale({1, 1, 1});
  frame->SetAnchoredPosition(kSelectFramePos);
}

void PropertyViewMediator::OnClickWeaponSelect(int id) {
  const int trial = GD::TempWeaponID;
  // The trial weapon is not equipped until its video is through. The id is captured by value, so
  // the answer can be matched against the offer standing by then.
  if (id == trial && TrialState() == MaxWeaponState::AdUse) {
    AdManager::Instance().ShowVideo(GD::AD_VEDIO, "maxweapon",
                                    Guarded<bool>([trial](PropertyViewMediator& self, bool finished) {
                                      self.AdMaxWeaponCallback(finished, trial);
                                    }));
    return;
  }
  // PreWeaponID remembers the last regular choice, the weapon that PropertyProxy goes back to when
  // the trial ends; the trial weapon must not overwrite it.
  if (id != trial) GD::PreWeaponID = id;
  SelectWeapon(id);
}

void PropertyViewMediator::SelectWeapon(int id) {
  if (!Item(id)) return;  // no slot, no weapon of that id
  // Choosing the current weapon again skips the switch and still redraws its rows, which
  // AdMaxWeaponCallback makes use of after an unfinished video.
  if (id != _weaponID) {
    SetSlotPicture(Item(id), WEAPON_ITEM_SELECT);
    SetSelectWeaponFarmPos(id);
    // _weaponID still names the old slot here and may be -1, for which Item gives null and nothing
    // is painted.
    SetSlotPicture(Item(_weaponID), WEAPON_ITEM_UN_SELECT);
    _weaponID = id;
    // A weapon that is only unlocked for its trial is not stored as the choice.
    GD::SetWeaponID(id, id < GD::OpenWeaponCount);
    PlayerManager::Instance().ChangeLeaderWeapon();
    SetWeaponImages();
    // While a trial is set, the free frame shows as long as another weapon is equipped.
    if (GD::TempWeaponID >= 0) SetShown(view_.rectTranFreeTip, id != GD::TempWeaponID);
  }
  SetWeaponTabView();
  CheckWeaponUpGradeTip();
}

void PropertyViewMediator::SetSlotPicture(UIWeaponItem* item, const char* sprite) const {
  engine::Button* button = item ? item->btnClick.Get() : nullptr;
  if (auto* image = button ? button->gameObject().GetComponent<engine::Image>() : nullptr) {
    image->SetSprite(MainSprite(sprite));
  }
}

void PropertyViewMediator::SetWeaponImages() {
  const auto& weapons = GameJson::Instance().WeaponJson;
  if (!weapons.Has(GD::WeaponID) || !_weaponAtlas) return;
  const engine::SpritePtr sprite = _weaponAtlas->GetSprite(weapons[GD::WeaponID].ImageName);
  for (const auto& image : view_.imgWeapons) {
    if (engine::Image* picture = image.Get()) {
      // Sprite before size, since the native size is that of the picture just set.
      picture->SetSprite(sprite);
      picture->SetNativeSize();
    }
  }
}

void PropertyViewMediator::AdMaxWeaponCallback(bool finished, int trialWeapon) {
  // An answer for a trial that is no longer offered changes nothing.
  if (GD::TempWeaponID != trialWeapon || TrialState() != MaxWeaponState::AdUse) return;
  if (finished) {
    // The state changes before SelectWeapon, because SetWeaponTabView reads it to draw the weapon
    // at its top level.
    GD::MaxWeaponState = static_cast<int>(MaxWeaponState::HasBeenAdUse);
    SelectWeapon(trialWeapon);
    SetText(view_.txtContent.Get(), "");
    AnalyzeSdk& analytics = AnalyzeSdk::Instance();
    std::vector<std::string> args = UmConfig::SetCommonParam();
    args.push_back(fmt::format(fmt::runtime(UmConfig::ADSVedioMaxWeapon_Id), trialWeapon));
    analytics.OnEventByArgs(UmConfig::ADSVedioMaxWeapon, args);
    std::vector<std::string> video = UmConfig::SetCommonParam();
    video.push_back(UmConfig::ADSVideoReward_MaxWeaponTrial);
    analytics.OnEventByArgs(UmConfig::ADSVideoReward, video);
    GameAnalysisData::SendMaxWeapon(true, trialWeapon);
    return;
  }
  // A video that was not finished gives up the trial. State and id are cleared first, so that the
  // redraws below lock a slot that was open for the trial alone and show the equipped weapon's own
  // levels.
  GD::MaxWeaponState = static_cast<int>(MaxWeaponState::UnUsed);
  GD::TempWeaponID = -1;
  SelectWeapon(GD::WeaponID);
  SetWeaponLockState();
  SetShown(view_.rectTranFreeTip, false);
  SetShown(view_.objMaxWeapon, false);
}

void PropertyViewMediator::SetMaxWeaponState() {
  const MaxWeaponState state = TrialState();
  UIWeaponItem* slot = Item(GD::TempWeaponID);
  // The tip needs a trial, its slot, and no new-weapon tip in the way. A free trial shows without
  // a video, the other states only with one loaded.
  const bool shown = state != MaxWeaponState::UnUsed && !Shown(view_.objNewWeaponTip) && slot &&
                     (VideoReady("SetMaxWeaponState") || state == MaxWeaponState::Free);
  if (!shown) {
    SetShown(view_.rectTranFreeTip, false);
    SetShown(view_.objMaxWeapon, false);
    return;
  }
  SetShown(view_.rectTranFreeTip, true);
  if (engine::GameObject* tip = view_.objMaxWeapon.Get()) {
    screens::SetActive(tip, true);
    tip->transform().SetParent(&slot->transform(), false);
    if (auto* rect = engine::RectTransform::Find(*tip)) rect->SetAnchoredPosition(kTrialTipPos);
  }
  SetText(view_.txtContent.Get(), state == MaxWeaponState::Free ? LanguageConfig::FREE : LanguageConfig::ADS);
  WeaponMaxManager::Instance().SetMaxOpenToday(1);
}

// ---- guide fingers ----

void PropertyViewMediator::SetGuideTipSetActive(int tab, bool on) {
  SetShown(view_.upTranSpeed, false);
  SetShown(view_.upTranFire, false);
  for (const auto& finger : view_.tranGuideTips) SetShown(finger, false);
  // The fingers are hidden beforehand, so with no guide pending they stay hidden.
  if (!TutorialManager::Instance().HasGuideTips()) return;
  // The chosen tab gets on and the others its opposite: (1, true) shows the finger on tab 1 alone,
  // (-1, true) matches no tab and hides the three, and (-1, false) shows the three.
  for (int t = 0; t < 3; ++t) SetShown(view_.tranGuideTips[static_cast<size_t>(t)], t == tab ? on : !on);
}

void PropertyViewMediator::SendGuideUp(int tab) {
  SetShown(view_.upTranSpeed, false);
  SetShown(view_.upTranFire, false);
  // Both fingers point into the main tab, so another tab just hides them.
  if (tab != 0) return;
  TutorialManager& tutorial = TutorialManager::Instance();
  switch (tutorial.IsGuideToUpgrade()) {
    case 2:
      SetShown(view_.upTranSpeed, true);
      tutorial.SetGuideFireSpeed(true);
      break;
    case 1:
      SetShown(view_.upTranFire, true);
      tutorial.SetGuideFirePower(true);
      break;
    default:
      break;
  }
}

// ---- tabs ----

void PropertyViewMediator::OnClickTab(int tab) {
  if (tab < 0 || tab > 2) return;
  // A press on a tab dismisses the new-weapon tip. That tip holds back the trial tip, so the trial
  // is looked at again straight after.
  if (Shown(view_.objNewWeaponTip)) {
    SetShown(view_.objNewWeaponTip, false);
    SetMaxWeaponState();
  }
  const std::array<const engine::Ref<engine::RectTransform>*, 3> panels{&view_.tranMain, &view_.tranWeapon,
                                                                        &view_.tranCoin};
  // A second press on the open tab closes the panel and moves the craft back by the distance it
  // went on opening.
  if (tab == _index) {
    HideSubViews();
    _index = -1;
    Send(Mediators::MAIN_TIP_SET_ACTIVE, true);
    AnalyzeSdk::Instance().OnEventByArgs(UmConfig::Click, {kTabClicks[0]});
    SetGuideTipSetActive(-1, false);
    MoveCraft(-CRAFT_MOVE);
  } else {
    for (int t = 0; t < 3; ++t) SetShown(*panels[static_cast<size_t>(t)], t == tab);
    // Tab 0 is passed as -1, which hides the tab fingers; its own hints are set by SendGuideUp
    // further down.
    SetGuideTipSetActive(tab == 0 ? -1 : tab, true);
    AnalyzeSdk::Instance().OnEventByArgs(UmConfig::Click, {kTabClicks[tab]});
    Send(Mediators::MAIN_TIP_SET_ACTIVE, false);
    // Holds only when the panel was closed. Going from one open tab to another must not shift the
    // craft a second time, since closing takes back just one CRAFT_MOVE.
    if (_index < 0) {
      MoveCraft(CRAFT_MOVE);
      if (engine::RectTransform* panel = panels[static_cast<size_t>(tab)]->Get()) {
        if (auto* animator = panel->gameObject().GetComponent<engine::Animator>();
            animator && animator->HasState(ANIM_SUBVIEW_IN)) {
          animator->Play(ANIM_SUBVIEW_IN, 0, 0);
        }
      }
      Send(Mediators::MAIN_EXTEND_INACTIVE);
    }
    // Set after the test above, which needs the previous tab, and before SetTabPictures, which
    // draws the new one.
    _index = tab;
  }
  SetTabPictures();
  if (GD::OpenWeaponCount > 0) SetWeaponTabView();
  SetCoinTabView();
  if (_index < 0) {
    PlayPanel(ANIM_TAB_DOWN);
    UIViewManager::Instance().SetPropertyViewShow(false);
  } else {
    PlayPanel(ANIM_TAB_UP);
    UIViewManager::Instance().SetPropertyViewShow(true);
    // Comes after SetGuideTipSetActive, which would hide the finger shown here.
    SendGuideUp(_index);
  }
}

void PropertyViewMediator::SetTabPictures() {
  for (int t = 0; t < 3; ++t) {
    engine::Button* tab = view_.btnPropertys[static_cast<size_t>(t)].Get();
    if (auto* image = tab ? tab->gameObject().GetComponent<engine::Image>() : nullptr) {
      image->SetSprite(MainSprite(t == _index ? PROP_SELECT : PROP_UNSELECT));
    }
  }
}

void PropertyViewMediator::HideSubViews() {
  SetShown(view_.tranMain, false);
  SetShown(view_.tranWeapon, false);
  SetShown(view_.tranCoin, false);
}

void PropertyViewMediator::OnClickSelect() {
  // With no tab open there is nothing to close; going on would take back a craft move that never
  // happened.
  if (_index < 0) return;
  _index = -1;
  HideSubViews();
  Send(Mediators::MAIN_TIP_SET_ACTIVE, true);
  SetTabPictures();
  PlayPanel(ANIM_TAB_DOWN);
  UIViewManager::Instance().SetPropertyViewShow(false);
  MoveCraft(-CRAFT_MOVE);
  SetGuideTipSetActive(-1, false);
}

void PropertyViewMediator::MoveCraft(float offset) {
  engine::Transform* craft = PlayerManager::Instance().GetLeader();
  engine::World* world = engine::World::Current();
  if (!craft || !world) return;
  // The target is the current y plus the offset, not a fixed height, so opening and closing calls
  // have to balance: +CRAFT_MOVE and then -CRAFT_MOVE bring the craft back.
  world->tweens().MoveY(*craft, craft->localPosition().y + offset, CRAFT_MOVE_SECONDS);
}

void PropertyViewMediator::PlayPanel(const char* state) {
  if (engine::Animator* animator = view_.ani.Get(); animator && animator->HasState(state)) animator->Play(state, 0, 0);
}

// ---- helpers ----

engine::SpritePtr PropertyViewMediator::MainSprite(const char* name) const {
  // Without an atlas the result is null, and callers hand that on to SetSprite as it is.
  return _mainAtlas ? _mainAtlas->GetSprite(name) : nullptr;
}

}  // namespace drovelGame
