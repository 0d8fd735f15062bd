/*
 * Shows one daily task as a row and turns a click on its button into a claim notification. Init
 * places the row and wires the button, then SetTask or SetSpecialTask fills it from the task's
 * data. Filling also stores the task's index, and the special variant sets a flag; OnClickReward
 * reads both to choose the command and its argument. The row itself pays nothing and does not
 * change the task.
 */
#include "game/screens/UITaskItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameUtils.h"
#include "game/core/ResPath.h"
#include "game/core/language/LanguageConfig.h"
#include "game/economy/DailyTaskHandle.h"

#include <fmt/format.h>

namespace drovelGame {
namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

void SetColor(const engine::Ref<engine::Image>& image, engine::Color color) {
  if (engine::Image* i = image.Get()) i->SetColor(color);
}

}  // namespace

void UITaskItem::Register(engine::ComponentRegistry& registry) {
  registry.Register<UITaskItem>("UITaskItem")
      .Field("imgBg1", &UITaskItem::imgBg1)
      .Field("imgBg2", &UITaskItem::imgBg2)
      .Field("btnReward", &UITaskItem::btnReward)
      .Field("txtCollect", &UITaskItem::txtCollect)
      .Field("objStar", &UITaskItem::objStar)
      .Field("objGet", &UITaskItem::objGet)
      .Field("txtNum", &UITaskItem::txtNum)
      .Field("txtTitle", &UITaskItem::txtTitle)
      .Field("txtProgress", &UITaskItem::txtProgress)
      .Field("txtReward", &UITaskItem::txtReward)
      .Field("objBtnImage", &UITaskItem::objBtnImage);
}

void UITaskItem::Awake() { _tran = gameObject().GetComponent<engine::RectTransform>(); }

void UITaskItem::OnDestroy() {
  // The click listener captures this as a raw pointer, so it must be gone before the row is.
  if (engine::Button* button = btnReward.Get(); button && clickId_ != 0) button->onClick.Remove(clickId_);
  clickId_ = 0;
}

// Awake must have run first: it finds the RectTransform, and without one the anchored position is
// skipped.
void UITaskItem::Init(engine::Transform& parent, float x, float y) {
  transform().SetParent(&parent, false);
  if (engine::RectTransform* tran = _tran.Get()) tran->SetAnchoredPosition({x, y});
  transform().SetLocalScale({1, 1, 1});
  // The id doubles as a wired flag, so calling Init again moves the row without adding a second
  // listener.
  if (engine::Button* button = btnReward.Get(); button && clickId_ == 0) {
    clickId_ = button->onClick.Add([this] { OnClickReward(); });
  }
  _isSpecial = false;
  SetText(txtCollect, LanguageConfig::COLLECT);
}

void UITaskItem::SetTask(const DailyTaskVO& vo, const std::string& cost) {
  // The index counts from 0 and the label from 1.
  SetText(txtNum, std::to_string(vo.index + 1));
  SetText(txtTitle, DailyTaskHandle::Title(vo.type));
  SetText(txtProgress, fmt::format("{0}/{1}", vo.progress, vo.progressMax));
  // The base is parsed from its unit string into a number, multiplied by the task's rate and
  // formatted back with a unit.
  SetText(txtReward, GameUtils::FloatToUnit(vo.rate * GameUtils::UnitToFloat(cost)));
  // State 0 keeps the button visible, greyed to clicks until the task is finished; any other state
  // hides it.
  if (vo.rewardState == 0) {
    if (engine::Button* button = btnReward.Get()) {
      if (auto* image = button->gameObject().GetComponent<engine::Image>()) {
        image->SetSprite(
            engine::AtlasLibrary::LoadSprite(ResPath::MAINATLAS, vo.isFinish() ? BTN_FINISHED : BTN_UNFINISHED));
      }
      button->SetInteractable(vo.isFinish());
    }
    SetBtnRewardActive(true);
  } else {
    SetBtnRewardActive(false);
  }
  _index = vo.index;
}

void UITaskItem::SetSpecialTask(const DailyTaskVO& vo, const std::string& cost) {
  // The common fill has to come first, because it writes the row number that is blanked next.
  SetTask(vo, cost);
  SetText(txtNum, "");
  SetShown(objStar, true);
  SetColor(imgBg1, kSpecialBg1);
  SetColor(imgBg2, kSpecialBg2);
  SetShown(objBtnImage, vo.isFinish());
  // From here on a click sends the final-reward command; only Init sets the flag back.
  _isSpecial = true;
}

void UITaskItem::SetBtnRewardActive(bool active) {
  if (engine::Button* button = btnReward.Get(); button && button->gameObject().activeSelf() != active) {
    button->gameObject().SetActive(active);
  }
}

void UITaskItem::OnClickReward() {
  ApplicationFacade::Instance().SendNotification(_isSpecial ? Commands::TASK_GETREWARD_FINAL : Commands::TASK_GETREWARD,
                                                 _index);
}

}  // namespace drovelGame
