/*
 * Plays the opening story: a text types itself, then the first NPC's greeting takes over.
 * STORY_VIEW_SHOW starts the typing, and its end, a tap and the reading timer all lead to OnClick,
 * where _clickIndex tells the first step (whole text and hint) from the second (greeting). Because
 * these triggers can come close together, the first step kills the typing and the second cancels
 * the timer.
 */
#include "game/screens/StoryView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Mediators.h"
#include "game/core/UIViewManager.h"
#include "game/core/language/LanguageConfig.h"
#include "game/screens/DialogueManager.h"
#include "game/screens/ScreenWidgets.h"

namespace drovelGame {
namespace {

using screens::Find;
using screens::FindObject;
using screens::SetText;

constexpr const char* kTemplate = "GameUI/StoryView/ui_storyview";

}  // namespace

void StoryView::OnLoad() {
  UIView::OnLoad();
  CreateView(kTemplate, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_TOP));
}

void StoryView::OnInit() {
  UIView::OnInit();
  engine::GameObject* root = Root();
  item = FindObject(root, "root_uiitem/ui_bg_1");
  txtContent = Find<engine::Text>(root, "txt_content");
  btnClick = Find<engine::Button>(root, "btn_click");
  txtClick = Find<engine::Text>(root, "btn_click/txt_content");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<StoryViewMediator>(StoryViewMediator::NAME, *this));
}

StoryViewMediator::StoryViewMediator(std::string name, const StoryWidgets& view)
    : Mediator(std::move(name)), view_(view) {}

// Covers a mediator destroyed without OnRemove; after OnRemove it merely cancels again.
StoryViewMediator::~StoryViewMediator() { Cancel(); }

std::vector<std::string> StoryViewMediator::ListNotificationInterests() const { return {Mediators::STORY_VIEW_SHOW}; }

void StoryViewMediator::OnRegister() {
  // Blanks whatever the template holds, so no text shows before STORY_VIEW_SHOW.
  SetText(view_.txtContent, "");
  SetText(view_.txtClick, "");
  listeners_.Listen(view_.btnClick, [this] { OnClick(); });
}

void StoryViewMediator::OnRemove() {
  listeners_.Clear();
  Cancel();
}

void StoryViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  if (notification.GetName() != Mediators::STORY_VIEW_SHOW) return;
  engine::Text* text = view_.txtContent.Get();
  engine::World* world = engine::World::Current();
  if (!text || !world) return;
  // Left alone, the typing completes after kTypingSeconds and takes the first step itself, just as
  // a tap would.
  typing_ = world->tweens()
                .TypeText(*text, LanguageConfig::story, kTypingSeconds, true)
                .OnComplete([life = std::weak_ptr<char>(life_), this] {
                  if (!life.expired()) OnClick();
                });
}

void StoryViewMediator::OnClick() {
  if (_clickIndex == 0) {
    _clickIndex = 1;
    // Killed without completing: its completion is this step, which must not run a second time.
    typing_.Kill(false);
    // A tap halfway through the typing leaves only part of the story on screen, so the whole text
    // is written here.
    SetText(view_.txtContent, LanguageConfig::story);
    SetText(view_.txtClick, LanguageConfig::clickAndContinues);
    if (engine::World* world = engine::World::Current()) {
      // Moves on without a tap: 2 seconds of typing and 2 of reading bring the greeting about 4
      // seconds after the start.
      _timer = world->timers().Once(
          kReadSeconds,
          [life = std::weak_ptr<char>(life_), this] {
            if (!life.expired()) OnClick();
          },
          engine::Owner::World());
    }
    return;
  }
  // Only one greeting: a tap and the timer in the same frame, or a tap after it, do nothing more.
  if (!DialogueManager::Instance().CanShowFirstNpc()) return;
  // After a tap the reading timer may still be pending, and it would call OnClick once more.
  Cancel();
  SetText(view_.txtContent, "");
  SetText(view_.txtClick, "");
  DialogueManager::Instance().ShowFirstNpcTip();
  DialogueManager::Instance().SetShowFirstNpc();
}

void StoryViewMediator::Cancel() {
  _timer.Cancel();
  _timer = {};
  typing_.Kill(false);
}

}  // namespace drovelGame
