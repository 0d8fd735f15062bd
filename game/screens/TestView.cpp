/*
 * Runs a test panel that changes values of the running game: a menu opens one of seven panels for
 * angles, weapon levels, the level, the weapon, the backdrop, the player and item drops. TestView
 * finds the widgets, and the mediator fills the fields from the current state and wires the
 * buttons in OnRegister. Numbers are parsed by ReadInt and ReadFloat, which put a refusal into
 * TxtMessage and return no value, so the handler stops. The angle, weapon and level handlers read
 * their entries before they write, so a refusal there changes nothing, while the player handler
 * applies its entries one after another.
 */
#include "game/screens/TestView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleItemManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/craft/Player.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePlatform.h"
#include "game/core/GameState.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/UIViewManager.h"
#include "game/core/config/GameJson.h"
#include "game/screens/ScreenWidgets.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

// Menu buttons, in the order of TestWidgets::Panels.
constexpr const char* kMenuButtons[] = {"BtnVenomAngle", "BtnWeapon",       "BtnLevel",   "BtnChangeWeapon",
                                        "BtnChangeBG",   "BtnChangePlayer", "BtnDropItem"};

void Send(const char* name, engine::mvc::Body body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (engine::Button* b = button.Get()) b->onClick.Add(std::move(action));
}

// Serves as the upper bound for entries that count from 1: with 20 rows, 1 to 20 are accepted and
// stand for rows 0 to 19. An empty table gives 0, so with a minimum of 1 no number passes.
int Count(const auto& table) { return table.Count(); }

// Sets a stored level to `value` through its setter, which takes a change.
void SetLevel(int& level, int value, void (*setter)(int)) { setter(value - level); }

}  // namespace

void TestView::OnLoad() {
  UIView::OnLoad();
  CreateView(kTemplate, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SHORTEST));
}

void TestView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  TxtVersions = screens::Find<engine::Text>(root, "TxtVersions");
  TxtMessage = screens::Find<engine::Text>(root, "TxtMessage");
  BtnEnter = screens::Find<engine::Button>(root, "BtnEnter");
  TranMain = screens::FindObject(root, "TranMain");
  BtnClose = screens::Find<engine::Button>(TranMain.Get(), "BtnClose");
  TxtGaId = screens::Find<engine::Text>(TranMain.Get(), "TxtGaId");
  // A button that isn't found still adds an empty reference, so index i keeps naming the same
  // panel in Panels().
  for (const char* name : kMenuButtons) menuButtons.emplace_back(screens::Find<engine::Button>(TranMain.Get(), name));

  // The number is how many fields the panel has under TranInputField: 8 looks up InputField_0 to
  // InputField_7. TranItem has none there, since its entry is the separate itemProperty.
  const std::pair<Panel*, std::pair<const char*, int>> panels[] = {
      {&TranVenomAngle, {"TranVenomAngle", 8}},
      {&TranWeapon, {"TranWeapon", 8}},
      {&TranLevel, {"TranLevel", 1}},
      {&TranChangeWeapon, {"TranChangeWeapon", 1}},
      {&TranBG, {"TranBG", 1}},
      {&TranPlayer, {"TranPlayer", 4}},
      {&TranItem, {"TranItem", 0}},
  };
  for (const auto& [panel, spec] : panels) {
    panel->tran = screens::FindObject(root, spec.first);
    panel->btnEnter = screens::Find<engine::Button>(panel->tran.Get(), "BtnEnter");
    for (int i = 0; i < spec.second; ++i) {
      // Added even when the lookup finds nothing, so the size of `fields` is the number given
      // above and doesn't prove that a widget exists. Reading such an empty reference counts as
      // empty text.
      panel->fields.emplace_back(
          screens::Find<engine::InputField>(panel->tran.Get(), "TranInputField/InputField_" + std::to_string(i)));
    }
  }
  venomProperty = screens::Find<engine::InputField>(TranVenomAngle.tran.Get(), "TranInputProperty/InputField_0");
  DropdownVenom = screens::Find<engine::Dropdown>(TranVenomAngle.tran.Get(), "DropdownVenom");
  levelGold = screens::Find<engine::InputField>(TranLevel.tran.Get(), "TranGold/InputField_0");
  DropItem = screens::Find<engine::Dropdown>(TranItem.tran.Get(), "DropItem");
  itemProperty = screens::Find<engine::InputField>(TranItem.tran.Get(), "TranInputProperty/InputField_0");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<TestViewMediator>(*this));
}

TestViewMediator::TestViewMediator(const TestWidgets& view) : Mediator(Mediators::TEST), view_(view) {}

void TestViewMediator::OnRegister() {
  if (engine::Text* version = view_.TxtVersions.Get()) version->SetText(engine::AppInfo{}.version);
  if (engine::Text* gaid = view_.TxtGaId.Get()) gaid->SetText(GD::GetGaid());

  // Same order as the pointers in OnVenomAngleEnter: field i shows the angle that entry i writes
  // back. The eight values match the eight fields OnInit creates, and the loop below runs over the
  // fields, so both counts have to change together.
  const int angles[] = {GD::BarrierBackAngleMin,      GD::BarrierBackAngleMax,     GD::BarrierInitAngleMin,
                        GD::BarrierInitAngleMax,      GD::BarrierDivideAngleMin,   GD::BarrierDivideAngleMax,
                        GD::BarrierGreenBallAngleMin, GD::BarrierGreenBallAngleMax};
  for (size_t i = 0; i < view_.TranVenomAngle.fields.size(); ++i) {
    SetField(view_.TranVenomAngle.fields[i], std::to_string(angles[i]));
  }
  if (engine::Dropdown* venoms = view_.DropdownVenom.Get()) {
    std::vector<std::string> rows;
    // The options are the row numbers themselves, so the dropdown's value can be used directly as
    // a row of VenomJson.
    for (int i = 0; i < Count(GameJson::Instance().VenomJson); ++i) rows.push_back(std::to_string(i));
    venoms->ClearOptions();
    venoms->AddOptions(rows);
    venoms->onValueChanged.Add([this](int row) { SetVenomProperty(row); });
    // Fills the speed field for the row selected at the start; the listener above serves later
    // changes.
    SetVenomProperty(venoms->value());
  }
  SetWeaponPanel();
  if (!view_.TranLevel.fields.empty()) SetField(view_.TranLevel.fields[0], std::to_string(GD::ActualLevel()));
  SetField(view_.levelGold, fmt::format("{}", GD::CurCoin));
  if (!view_.TranChangeWeapon.fields.empty()) {
    // Stored ids count from 0 and entries from 1: id 2 shows as 3. Without a weapon, an id of -1
    // shows as 0, which OnChangeWeaponEnter refuses.
    SetField(view_.TranChangeWeapon.fields[0], std::to_string(GD::WeaponID + 1));
  }
  if (engine::Dropdown* items = view_.DropItem.Get()) {
    items->ClearOptions();
    items->AddOptions(std::vector<std::string>(kItemNames.begin(), kItemNames.end()));
    items->onValueChanged.Add([this](int index) { SetItemProperty(index); });
    SetItemProperty(items->value());
  }

  OnClick(view_.BtnEnter, [this] { OnClickEnter(); });
  OnClick(view_.BtnClose, [this] { OnClickClose(); });
  for (size_t i = 0; i < view_.menuButtons.size(); ++i) {
    // `i` is captured by value, so each button keeps the index of its own panel after the loop has
    // moved on.
    OnClick(view_.menuButtons[i], [this, i] { ShowPanel(*view_.Panels()[i]); });
  }
  OnClick(view_.TranVenomAngle.btnEnter, [this] { OnVenomAngleEnter(); });
  OnClick(view_.TranWeapon.btnEnter, [this] { OnWeaponEnter(); });
  OnClick(view_.TranLevel.btnEnter, [this] { OnLevelEnter(); });
  OnClick(view_.TranChangeWeapon.btnEnter, [this] { OnChangeWeaponEnter(); });
  OnClick(view_.TranBG.btnEnter, [this] { OnBgEnter(); });
  OnClick(view_.TranPlayer.btnEnter, [this] { OnPlayerEnter(); });
  OnClick(view_.TranItem.btnEnter, [this] { OnItemEnter(); });
}

// ---- Menu ----

void TestViewMediator::OnClickEnter() {
  screens::SetActive(view_.TranMain.Get(), true);
  Send(Mediators::PROPERTY_HIDE_VIEW);
}

void TestViewMediator::OnClickClose() { screens::SetActive(view_.TranMain.Get(), false); }

// Swaps the menu for one panel; BackToMenu makes the way back.
void TestViewMediator::ShowPanel(TestWidgets::Panel& panel) {
  screens::SetActive(view_.TranMain.Get(), false);
  screens::SetActive(panel.tran.Get(), true);
}

void TestViewMediator::BackToMenu() {
  // Closes the whole set instead of remembering which panel is open; SetActive skips those already
  // hidden.
  for (TestWidgets::Panel* panel : view_.Panels()) screens::SetActive(panel->tran.Get(), false);
  screens::SetActive(view_.TranMain.Get(), true);
}

void TestViewMediator::Refresh() {
  // The state is set before the command goes out, so whoever handles GAME_MAIN finds Result in
  // place.
  GD::GameState = GameState::Result;
  Send(Commands::GAME_MAIN);
}

// ---- Entries ----

bool TestViewMediator::Empty(const engine::Ref<engine::InputField>& field) {
  // A field that doesn't exist counts as empty, so handlers that treat an entry as optional skip
  // it without a refusal.
  const engine::InputField* input = field.Get();
  return !input || input->text().empty();
}

void TestViewMediator::SetField(const engine::Ref<engine::InputField>& field, const std::string& text) {
  if (engine::InputField* input = field.Get()) input->SetText(text);
}

void TestViewMediator::Refuse(const std::string& message) {
  // Logged first, so the refusal leaves a trace even when there is no message text on screen.
  engine::log::Warn("TestView refused: {}", message);
  if (engine::Text* tip = view_.TxtMessage.Get()) tip->SetText(message);
}

// Accepts a plain decimal whole number between min and max, both included. `what` names the entry
// in the refusal.
std::optional<int> TestViewMediator::ReadInt(const engine::Ref<engine::InputField>& field, const char* what, int min,
                                             int max) {
  const std::string text = field.Get() ? field.Get()->text() : "";
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so the end has to be the end of the
  // text: "12a" parses as 12 but is refused. Spaces in front and a plus sign are refused as well,
  // and a number too large for int comes back as an error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    Refuse(fmt::format("{}: \"{}\" is not a whole number", what, text));
    return std::nullopt;
  }
  if (value < min || value > max) {
    Refuse(fmt::format("{}: {} is outside {} to {}", what, value, min, max));
    return std::nullopt;
  }
  return value;
}

// Has a lower bound only. Exponents are accepted, so "1e3" reads as 1000.
std::optional<float> TestViewMediator::ReadFloat(const engine::Ref<engine::InputField>& field, const char* what,
                                                 float min) {
  const std::string text = field.Get() ? field.Get()->text() : "";
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan". The finite check turns them away; a NaN would
  // otherwise pass the comparison with min, which is false for it.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    Refuse(fmt::format("{}: \"{}\" is not a number", what, text));
    return std::nullopt;
  }
  if (value < min) {
    Refuse(fmt::format("{}: {} is below {}", what, text, min));
    return std::nullopt;
  }
  // An accepted number wipes the message of an earlier refusal.
  if (engine::Text* tip = view_.TxtMessage.Get()) tip->SetText("");
  return value;
}

void TestViewMediator::SetVenomProperty(int row) {
  const auto& venoms = GameJson::Instance().VenomJson;
  // A row the table doesn't have leaves the field as it was.
  if (venoms.Has(row)) SetField(view_.venomProperty, fmt::format("{}", venoms[row].MoveSpeed));
}

void TestViewMediator::SetItemProperty(int index) {
  if (index >= 0 && index < static_cast<int>(kItemNames.size())) {
    // The dropdown only fills in this text. OnItemEnter reads the field, not the dropdown, so a
    // name typed over it counts.
    SetField(view_.itemProperty, kItemNames[static_cast<size_t>(index)]);
  }
}

void TestViewMediator::SetWeaponPanel() {
  const auto& fields = view_.TranWeapon.fields;
  if (fields.size() < 8) return;
  // Without a weapon both stats become -1, which the + 1 below shows as 0. GetWeaponLevel is
  // called with twice the weapon's id, while SetWeaponLevel takes the id itself: weapon 3 is read
  // with 6 and written with 3.
  const int stat0 = GD::WeaponID >= 0 ? GD::GetWeaponLevel(GD::WeaponID * 2, 0) : -1;
  const int stat1 = GD::WeaponID >= 0 ? GD::GetWeaponLevel(GD::WeaponID * 2, 1) : -1;
  const auto& common = GameJson::Instance().CommonJson;
  // In the order of the panel's fields, which OnWeaponEnter reads back by the same indices. Levels
  // are stored from 0 and shown from 1, so a stored 4 appears as 5. The last value is no level: it
  // is shown without the + 1 and loses any fraction.
  const int values[] = {GD::FireSpeedLevel + 1,
                        GD::FirePowerLevel + 1,
                        GD::WeaponID + 1,
                        stat0 + 1,
                        stat1 + 1,
                        GD::CoinCountLevel + 1,
                        GD::CoinOffLineLevel + 1,
                        common.empty() ? 0 : static_cast<int>(common[0].Value)};
  for (size_t i = 0; i < 8; ++i) SetField(fields[i], std::to_string(values[i]));
}

void TestViewMediator::OnVenomAngleEnter() {
  // Pointers to the live settings, in the order in which OnRegister filled the fields.
  int* angles[] = {&GD::BarrierBackAngleMin,      &GD::BarrierBackAngleMax,     &GD::BarrierInitAngleMin,
                   &GD::BarrierInitAngleMax,      &GD::BarrierDivideAngleMin,   &GD::BarrierDivideAngleMax,
                   &GD::BarrierGreenBallAngleMin, &GD::BarrierGreenBallAngleMax};
  const auto& fields = view_.TranVenomAngle.fields;
  // Holds the entries until the speed has passed too, so a refused eighth angle or speed doesn't
  // leave the first ones applied.
  std::vector<int> entered;
  // Angles may be negative (the green ball's spread is centred on 0).
  for (const auto& field : fields) {
    const auto angle = ReadInt(field, "angle", -360, 360);
    if (!angle) return;
    entered.push_back(*angle);
  }
  auto& venoms = GameJson::Instance().VenomJson;
  const int row = view_.DropdownVenom.Get() ? view_.DropdownVenom.Get()->value() : 0;
  std::optional<float> speed;
  // Without a matching row `speed` stays empty, no speed is asked for and only the angles are
  // applied.
  if (venoms.Has(row)) {
    speed = ReadFloat(view_.venomProperty, "virus speed", 0);
    if (!speed) return;
  }
  for (size_t i = 0; i < entered.size() && i < std::size(angles); ++i) *angles[i] = entered[i];
  if (speed) venoms[row].MoveSpeed = *speed;
  BackToMenu();
}

void TestViewMediator::OnWeaponEnter() {
  const auto& fields = view_.TranWeapon.fields;
  if (fields.size() < 8) return;
  const GameJson& tables = GameJson::Instance();
  const auto speed = ReadInt(fields[0], "fire speed", 1, Count(tables.FireSpeedJson));
  if (!speed) return;
  const auto power = ReadInt(fields[1], "fire power", 1, Count(tables.FirePowerJson));
  if (!power) return;
  // 0 is allowed and means no weapon to change: the id becomes -1 and the weapon block below is
  // skipped. The two stats still have to be valid numbers, though they are then not used.
  const auto weapon = ReadInt(fields[2], "weapon", 0, Count(tables.WeaponJson));
  if (!weapon) return;
  const auto stat0 = ReadInt(fields[3], "weapon stat 1", 0, Count(tables.WeaponLevelJson));
  if (!stat0) return;
  const auto stat1 = ReadInt(fields[4], "weapon stat 2", 0, Count(tables.WeaponLevelJson));
  if (!stat1) return;
  const auto coins = ReadInt(fields[5], "coin value", 1, Count(tables.CoinLevelJson));
  if (!coins) return;
  const auto offline = ReadInt(fields[6], "offline income", 1, Count(tables.CoinLevelJson));
  if (!offline) return;
  const auto chance = ReadInt(fields[7], "trial chance", 0, 100);
  if (!chance) return;

  {
    PlayerPrefs::Transaction transaction;
    // The entry counts from 1 and the setter takes a difference: entering 5 while the stored level
    // is 2 gives 4 - 2, a change of +2.
    SetLevel(GD::FireSpeedLevel, *speed - 1, &GD::SetFireSpeed);
    SetLevel(GD::FirePowerLevel, *power - 1, &GD::SetFirePower);
    const int id = *weapon - 1;
    if (id >= 0) {
      GD::PreWeaponID = id;
      GD::SetWeaponID(id, true);
      // Also passed as a change: an entry of 5 with level 1 stored gives 5 - 1 - 1 = 3. An entry
      // of 0 aims at level -1, the value SetWeaponPanel shows as 0.
      GD::SetWeaponLevel(*stat0 - 1 - GD::GetWeaponLevel(id * 2, 0), id, 0);
      GD::SetWeaponLevel(*stat1 - 1 - GD::GetWeaponLevel(id * 2, 1), id, 1);
      // Follows the id and both stats, so the leader's weapon changes with the new values already
      // set.
      PlayerManager::Instance().ChangeLeaderWeapon();
    }
    SetLevel(GD::CoinCountLevel, *coins - 1, &GD::SetCoinCountLevel);
    SetLevel(GD::CoinOffLineLevel, *offline - 1, &GD::SetCoinOffLineLevel);
    if (GameJson::Instance().CommonJson.Has(0)) GameJson::Instance().CommonJson[0].Value = *chance;
  }
  BackToMenu();
  Refresh();
}

void TestViewMediator::OnLevelEnter() {
  if (view_.TranLevel.fields.empty()) return;
  const GameJson& tables = GameJson::Instance();
  const auto level = ReadInt(view_.TranLevel.fields[0], "level", 1, Count(tables.LevelJson));
  if (!level) return;
  const auto coins = ReadFloat(view_.levelGold, "coins", 0);
  if (!coins) return;

  {
    PlayerPrefs::Transaction transaction;
    GD::SetCurLevel(*level - 1);
    // A player without a weapon gets the first one, so that the preset's weapon levels below have
    // a weapon to go to.
    if (GD::WeaponID < 0) {
      GD::SetWeaponID(0, true);
      PlayerManager::Instance().ChangeLeaderWeapon();
    }
    GD::SetCurCoin(*coins);
    const auto& presets = tables.TestWeaponJson;
    // Looks up the preset by the level just set, so it has to come after SetCurLevel. A level
    // without a preset keeps the current weapon and coin levels.
    if (presets.Has(GD::CurLevel)) {
      const TestWeaponStruct& row = presets[GD::CurLevel];
      SetLevel(GD::FireSpeedLevel, row.Speed - 1, &GD::SetFireSpeed);
      SetLevel(GD::FirePowerLevel, row.Power - 1, &GD::SetFirePower);
      if (GD::WeaponID >= 0) {
        // max keeps a preset of 0 from aiming at level -1: with level 2 stored it gives 0 - 2, a
        // change of -2 down to level 0.
        GD::SetWeaponLevel(std::max(row.WeaponLevel - 1, 0) - GD::GetWeaponLevel(GD::WeaponID * 2, 0), GD::WeaponID, 0);
        GD::SetWeaponLevel(std::max(row.Power - 1, 0) - GD::GetWeaponLevel(GD::WeaponID * 2, 1), GD::WeaponID, 1);
        PlayerManager::Instance().ChangeLeaderWeapon();
      }
      GD::PreWeaponID = GD::WeaponID;
      SetLevel(GD::CoinCountLevel, row.Coin - 1, &GD::SetCoinCountLevel);
    }
  }
  // The preset may have changed the levels, so the weapon panel's fields are filled again;
  // otherwise its next Enter would write the old numbers back.
  SetWeaponPanel();
  BackToMenu();
  Refresh();
}

void TestViewMediator::OnChangeWeaponEnter() {
  // Closes the panel first, so an empty or refused entry returns to the menu as well.
  BackToMenu();
  if (view_.TranChangeWeapon.fields.empty() || Empty(view_.TranChangeWeapon.fields[0])) return;
  const auto weapon = ReadInt(view_.TranChangeWeapon.fields[0], "weapon", 1, Count(GameJson::Instance().WeaponJson));
  if (!weapon) return;
  const int id = *weapon - 1;
  GD::TempWeaponID = id;
  GD::SetWeaponID(id, false);
  const int previous = GD::MaxWeaponState;
  // Raised only for the two calls below and put back afterwards, so the rest of the game keeps its
  // own value. An early return added in between would leave it at 1.
  GD::MaxWeaponState = 1;
  PlayerManager& players = PlayerManager::Instance();
  players.PauseLeaderWeapon();
  players.ChangeLeaderWeapon();
  GD::MaxWeaponState = previous;
}

void TestViewMediator::OnBgEnter() {
  BackToMenu();
  if (view_.TranBG.fields.empty() || Empty(view_.TranBG.fields[0])) return;
  // The highest number accepted depends on the platform. Entries count from 1 and the notification
  // from 0, so 3 is sent as 2.
  const auto background =
      ReadInt(view_.TranBG.fields[0], "backdrop", 1, GamePlatform::IsIOS() ? kIosBackgroundCount : kBackgroundCount);
  if (!background) return;
  Send(Mediators::BG_CHANGE_TEST, *background - 1);
}

// Empty entries are skipped, the others take effect as they are read. A refusal stops the rest but
// undoes nothing: with speed 2 and diamonds "abc", the craft's speed changes and the booster is
// not looked at.
void TestViewMediator::OnPlayerEnter() {
  BackToMenu();
  const auto& fields = view_.TranPlayer.fields;
  if (fields.size() < 4) return;
  if (!Empty(fields[0])) {
    const auto scale = ReadFloat(fields[0], "craft speed", 0);
    if (!scale) return;
    // Without a leader craft the speed is dropped silently and the next entries still count.
    if (Player* craft = PlayerManager::Instance().GetLeaderObj()) craft->TestSpeedScale(*scale);
  }
  if (!Empty(fields[1])) {
    const auto diamonds = ReadFloat(fields[1], "diamonds", 0);
    if (!diamonds) return;
    GD::CurDiamond = *diamonds;
  }
  // The booster needs both its number and its count; with one of them empty it is skipped without
  // a message.
  if (!Empty(fields[2]) && !Empty(fields[3])) {
    const auto id = ReadInt(fields[2], "booster", 1, Count(GameJson::Instance().BattleItemJson));
    if (!id) return;
    const auto count = ReadInt(fields[3], "booster count", 1, std::numeric_limits<int>::max());
    if (!count) return;
    // The booster's number is passed on as typed, without the minus 1 that weapons and levels get.
    BattleItemManager::Instance().SetBattleItemNumber(*id, *count, true);
  }
}

void TestViewMediator::OnItemEnter() {
  BackToMenu();
  const std::string name = view_.itemProperty.Get() ? view_.itemProperty.Get()->text() : "";
  for (size_t i = 0; i < kItemNames.size(); ++i) {
    // Compares the exact text, so a different case or an extra space finds no pickup.
    if (name != kItemNames[i]) continue;
    auto& levels = GameJson::Instance().LevelJson;
    if (!levels.Has(GD::CurLevel)) return;
    LevelStruct& row = levels[GD::CurLevel];
    // Makes sure entry 0 exists before it is written on the next line.
    if (row.ItemsDropChance.empty()) row.ItemsDropChance.push_back(0);
    row.ItemsDropChance[0] = 10;
    // Sets the weights to zero and makes the list at least as long as the names, so index i is
    // valid: 5 weights with 8 names become 8 zeros. Only the chosen pickup then gets a weight,
    // which leaves the others with none.
    row.ItemsDropWeight.assign(std::max(row.ItemsDropWeight.size(), kItemNames.size()), 0);
    row.ItemsDropWeight[i] = 100;
    return;
  }
  // Reached only when no name matched, since a match returns from inside the loop.
  Refuse(fmt::format("pickup: \"{}\" is none of the eight", name));
}

}  // namespace drovelGame
