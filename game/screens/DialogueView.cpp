/*
 * Plays a queue of NPC lines in a box with a sliding portrait. ShowDialogue and ShowTip both fill
 * the queue, build the portraits and call Present, which shows the current line and enables the
 * tap button after a delay. OnClickContinue then moves to the next line or empties the queue,
 * hides the box and runs what follows: the tip's callback, the result screen, or the resumed
 * battle with its start action. A tip also has a timer that ends in the same handler.
 */
#include "game/screens/DialogueView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/BallManger.h"
#include "game/battle/BulletManager.h"
#include "game/battle/GameItemManager.h"
#include "game/battle/PlayerManager.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Mediators.h"
#include "game/core/UIViewManager.h"
#include "game/core/Views.h"
#include "game/core/language/LanguageConfig.h"
#include "game/screens/ScreenWidgets.h"

#include <string>

namespace drovelGame {
namespace {

using screens::Find;
using screens::FindObject;
using screens::SetActive;
using screens::SetText;

constexpr const char* kTemplate = "GameUI/DialogueView/ui_dialogueview";

// The battle pauses under a line before the level and resumes when the last line closes, the same
// resumption as the how-to-play panel's.
void PauseBattle() {
  // The battle is held by pausing its managers, not by the time scale, which is set to 1 here.
  if (engine::World* world = engine::World::Current()) world->time().timeScale = 1;
  // Bullets are cleared rather than paused, so ResumeBattle has nothing to continue for them.
  BulletManager::Instance().Clean();
  BallManger::Instance().Pause();
  PlayerManager::Instance().PauseLeader(false, false);
  GameItemManager::Instance().PauseAllItems();
}

}  // namespace

void ResumeBattle() {
  BallManger::Instance().Continue();
  PlayerManager::Instance().ContinueLeader(false, false);
  GameItemManager::Instance().ContinueAllItems();
}

void DialogueView::OnLoad() {
  UIView::OnLoad();
  CreateView(kTemplate, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_TOP));
}

void DialogueView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  objBg = FindObject(root, "img_bg_mark");
  btnClick = Find<engine::Button>(root, "btn_click");
  engine::GameObject* box = FindObject(root, "root_dialogue");
  tranDialogue = box;
  engine::GameObject* bg = FindObject(box, "img_bg_0");
  imgDialogueBg = bg;
  canvasGroup = bg ? bg->GetComponent<engine::CanvasGroup>() : nullptr;
  txtContent = Find<engine::Text>(bg, "txt_content");
  txtName = Find<engine::Text>(bg, "txt_name");
  continueTxt = Find<engine::Text>(bg, "txt_clickcontent");
  tranNpc = FindObject(bg, "root_npn");
  objStar = FindObject(root, "ui_storyview");
  // The widget refs are copied into the mediator, so they must all be bound by now.
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<DialogueViewMediator>(DialogueViewMediator::NAME, *this));
}

DialogueViewMediator::DialogueViewMediator(std::string name, const DialogueWidgets& view)
    : Mediator(std::move(name)), view_(view) {}

// The timers belong to the world and not to this object, so they are cancelled here as well as in
// OnRemove.
DialogueViewMediator::~DialogueViewMediator() {
  Cancel(_autoCloseTimer);
  Cancel(clickTimer_);
}

std::vector<std::string> DialogueViewMediator::ListNotificationInterests() const {
  return {Mediators::SHOW_DIALOGUE, Mediators::SHOW_DIALOGUE_TIP};
}

void DialogueViewMediator::OnRegister() {
  listeners_.Listen(view_.btnClick, [this] { OnClickContinue(); });
  // The button starts off; the timer set in Present switches it on for each line.
  SetActive(view_.btnClick.Get() ? &view_.btnClick->gameObject() : nullptr, false);
  SetActive(view_.tranDialogue.Get(), false);
  SetActive(view_.objBg.Get(), false);
  SetText(view_.continueTxt, LanguageConfig::clickAndContinues);
  SetActive(view_.continueTxt.Get() ? &view_.continueTxt->gameObject() : nullptr, true);
  SetText(view_.txtName, LanguageConfig::npcName);
}

void DialogueViewMediator::OnRemove() {
  listeners_.Clear();
  Cancel(_autoCloseTimer);
  Cancel(clickTimer_);
}

void DialogueViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  if (notification.GetName() == Mediators::SHOW_DIALOGUE) {
    const auto* lines = notification.BodyRecord<std::vector<DialogueVO>>();
    // A body of another kind becomes an empty list, which ShowDialogue reports and ignores.
    ShowDialogue(lines ? *lines : std::vector<DialogueVO>{});
  } else if (notification.GetName() == Mediators::SHOW_DIALOGUE_TIP) {
    if (const auto* line = notification.BodyRecord<DialogueVO>()) {
      ShowTip(*line);
    } else {
      engine::log::Warn("DialogueVO is null");
    }
  }
}

void DialogueViewMediator::ShowDialogue(std::vector<DialogueVO> lines) {
  _index = 0;
  if (lines.empty()) {
    engine::log::Warn("DialogueVO is null");
    return;
  }
  _dialogueVOs = std::move(lines);
  CreateNPC();
  // The first line's type decides for the whole batch. OnClickContinue looks at the first line
  // too, so what is paused or hidden here matches what is resumed or shown there.
  if (_dialogueVOs.front().type == DialogueType::GameBegin) {
    PauseBattle();
  } else {
    UIViewManager::Instance().HideView(Views::RESULT_VIEW);
  }
  SetActive(view_.tranDialogue.Get(), true);
  SetActive(view_.objBg.Get(), true);
  SetActive(view_.objStar.Get(), true);
  Present(kClickDelay, kSlideSeconds);
}

void DialogueViewMediator::ShowTip(DialogueVO line) {
  _index = 0;
  // Both values are read before the line is moved into the queue, after which its fields should
  // not be relied on.
  const float slide = line.moveSpeed;
  const bool waitForTap = line.firstClickStart;
  _dialogueVOs.assign(1, std::move(line));
  CreateNPC();
  // Taps are off until kClickDelay has passed, so a tip cannot be tapped away in its first half
  // second.
  SetActive(view_.btnClick.Get() ? &view_.btnClick->gameObject() : nullptr, false);
  SetActive(view_.tranDialogue.Get(), true);
  SetActive(view_.objBg.Get(), true);
  Present(kClickDelay, slide);
  Cancel(_autoCloseTimer);
  if (engine::World* world = engine::World::Current()) {
    // The timer is set in both cases: 3 seconds for a plain tip, or 100000 seconds, nearly 28
    // hours, which in practice leaves the closing to the tap.
    _autoCloseTimer = world->timers().Once(
        waitForTap ? kWaitForTap : AUTO_CLOSE_TIME,
        [life = std::weak_ptr<char>(life_), this] {
          if (!life.expired()) OnClickContinue();
        },
        engine::Owner::World());
  }
  SetActive(view_.objStar.Get(), false);
}

// Replaces the portraits of the previous batch with one for each line, all switched off until
// Present needs one. The template name ends in the line's position, so a single line uses
// img_npc_0.
void DialogueViewMediator::CreateNPC() {
  engine::World* world = engine::World::Current();
  for (auto& npc : _npcObjs) {
    if (engine::GameObject* object = npc.Get(); object && world) world->Destroy(object);
  }
  // Cleared before the early return, so no refs to destroyed portraits remain when the parent is
  // gone.
  _npcObjs.clear();
  engine::GameObject* parent = view_.tranNpc.Get();
  if (!world || !parent) return;
  for (size_t i = 0; i < _dialogueVOs.size(); ++i) {
    engine::GameObject* npc = world->Instantiate(kNpcTemplate + std::to_string(i), &parent->transform());
    // A template that cannot be created is skipped, so this list may be shorter than the list of
    // lines.
    if (!npc) continue;
    npc->SetActive(false);
    _npcObjs.emplace_back(npc);
  }
}

void DialogueViewMediator::Present(float clickDelay, float slideSeconds) {
  // Guards the indexing of the queue below.
  if (_index < 0 || _index >= static_cast<int>(_dialogueVOs.size())) return;
  engine::World* world = engine::World::Current();
  if (!_npcObjs.empty()) {
    if (engine::GameObject* npc = _npcObjs.front().Get()) {
      if (auto* rect = npc->GetComponent<engine::RectTransform>(); rect && world) {
        engine::Vec2 at = rect->anchoredPosition();
        // The portrait is moved 500 to the left and then slides to x 0: from a resting x of 0 it
        // starts at -500. A further line repeats the same slide.
        at.x -= kSlideDistance;
        rect->SetAnchoredPosition(at);
        world->tweens().AnchorPosX(*rect, 0, slideSeconds).SetEase(engine::Ease::InQuart);
      }
      npc->SetActive(true);
    }
  }
  if (engine::CanvasGroup* group = view_.canvasGroup.Get()) {
    group->SetAlpha(0);
    // The text box fades in from 0.4 to 0.9 seconds, while the tap button comes on after 0.5, so a
    // player may go on before the fade is done.
    if (world) world->tweens().Fade(*group, 1, 0.5f).SetDelay(0.4f);
  }
  SetText(view_.txtContent, _dialogueVOs[static_cast<size_t>(_index)].content);
  // Only the newest line's delay may enable the button, so the previous timer goes first.
  Cancel(clickTimer_);
  if (!world) return;
  clickTimer_ = world->timers().Once(
      clickDelay,
      [life = std::weak_ptr<char>(life_), this] {
        // The world's timer may fire after the mediator is gone, so the token is checked before
        // any member is touched.
        if (life.expired()) return;
        SetActive(view_.btnClick.Get() ? &view_.btnClick->gameObject() : nullptr, true);
      },
      engine::Owner::World());
}

void DialogueViewMediator::OnClickContinue() {
  // The queue is emptied when the last line closes, so a late tap or timer finds nothing and
  // cannot run a callback twice.
  if (_dialogueVOs.empty()) return;
  // The lines' callbacks may show new lines: the finished ones are taken out first.
  if (_dialogueVOs.front().type == DialogueType::GameTip) {
    Cancel(_autoCloseTimer);
    // Copied out because clearing the queue destroys the original. The box is hidden before the
    // call, so a line shown by the callback is not hidden again.
    const std::function<void()> callback = _dialogueVOs.front().callback;
    _dialogueVOs.clear();
    HideDialogue();
    if (callback) callback();
    return;
  }
  // With two lines, the first tap moves the index to 1 and presents the second; the next tap makes
  // it 2 and falls through to the end.
  ++_index;
  if (_index < static_cast<int>(_dialogueVOs.size())) {
    Present(kClickDelay, kSlideSeconds);
    return;
  }
  const DialogueVO first = _dialogueVOs.front();
  _dialogueVOs.clear();
  HideDialogue();
  if (first.type == DialogueType::GameResult) {
    UIViewManager::Instance().ShowView(Views::RESULT_VIEW);
    return;
  }
  if (first.type == DialogueType::GameBegin) {
    // The battle runs again before the start action, so that action meets resumed managers.
    ResumeBattle();
    if (first.callback) first.callback();
  }
}

void DialogueViewMediator::HideDialogue() {
  // A pending delay would otherwise switch the tap button back on after the box has closed.
  Cancel(clickTimer_);
  SetActive(view_.btnClick.Get() ? &view_.btnClick->gameObject() : nullptr, false);
  SetActive(view_.tranDialogue.Get(), false);
  SetActive(view_.objBg.Get(), false);
  UIViewManager::Instance().HideView(Views::DIALOGUE_VIEW);
}

void DialogueViewMediator::Cancel(engine::Timer& timer) {
  timer.Cancel();
  // The handle is reset to an empty one, so cancelling again later does not touch the old timer.
  timer = {};
}

}  // namespace drovelGame
