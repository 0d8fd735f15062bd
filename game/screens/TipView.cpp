/*
 * Builds the toast overlay and works through its message queue. A TIP_ANIM notification appends
 * its text to _animTip, and ShowHead starts the fade sequence if nothing was running. The sequence
 * ends in HeadDone, which drops the head and either shows the next text or hides the toast. The
 * head stays queued while it shows, so a size of one right after a push means the toast was idle.
 */
#include "game/screens/TipView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Mediators.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"

#include <algorithm>

namespace drovelGame {

void TipView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::TIP_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_UI_130));
}

void TipView::OnInit() {
  UIView::OnInit();
  if (engine::GameObject* root = Root()) {
    if (engine::Transform* tip = root->transform().Find("root_animtip")) {
      tranAnimTip = &tip->gameObject();
      tipGroup = tip->gameObject().GetComponent<engine::CanvasGroup>();
      if (engine::Transform* text = tip->Find("img_bg_0/txt_content"))
        txtAnimTip = text->gameObject().GetComponent<engine::Text>();
    }
  }
  // Registered after the lookups because the mediator copies the widget references in its
  // constructor.
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<TipViewMediator>(Mediators::TIP, *this));
}

TipViewMediator::TipViewMediator(std::string name, const TipView& view)
    : Mediator(std::move(name)),
      tranAnimTip_(view.tranAnimTip),
      tipGroup_(view.tipGroup),
      txtAnimTip_(view.txtAnimTip) {}

TipViewMediator::~TipViewMediator() { fade_.Kill(); }

std::vector<std::string> TipViewMediator::ListNotificationInterests() const { return {Mediators::TIP_ANIM}; }

void TipViewMediator::HandleNotification(const engine::mvc::Notification& notification) {
  if (notification.GetName() != Mediators::TIP_ANIM) return;
  std::string text = notification.BodyString();
  // A text already waiting or showing is not queued again: a refused step tapped or held over
  // and over would otherwise keep the toast on screen for seconds per repeat.
  if (std::find(_animTip.begin(), _animTip.end(), text) != _animTip.end()) return;
  _animTip.push_back(std::move(text));
  if (_animTip.size() == 1) ShowHead();
}

void TipViewMediator::ShowHead() {
  engine::GameObject* tip = tranAnimTip_.Get();
  engine::CanvasGroup* group = tipGroup_.Get();
  engine::World* world = engine::World::Current();
  if (!tip || !group || !world) {
    engine::log::Warn("TipView has no toast to show:{}", _animTip.front());
    // The whole queue goes, not just the head: a leftover entry would keep the size from being one
    // at the next push, and ShowHead would not be called again.
    _animTip.clear();
    return;
  }
  if (!tip->activeSelf()) tip->SetActive(true);
  if (engine::Text* text = txtAnimTip_.Get()) text->SetText(_animTip.front());
  engine::TweenManager& tweens = world->tweens();
  // One text takes 0.5 + 1 + 0.5 = 2 seconds, so the third of three queued together appears about
  // 4 seconds after the first.
  fade_ = tweens.CreateSequence(tip)
              .Append(tweens.Fade(*group, 1, kFadeSeconds))
              .AppendInterval(kStaySeconds)
              .Append(tweens.Fade(*group, 0, kFadeSeconds))
              .AppendCallback([life = std::weak_ptr<char>(life_), this] {
                // The token is tested before any member is touched, since `this` may already be
                // destroyed.
                if (!life.expired()) HeadDone();
              });
}

void TipViewMediator::HeadDone() {
  if (!_animTip.empty()) _animTip.pop_front();
  if (!_animTip.empty()) {
    ShowHead();
  } else if (engine::GameObject* tip = tranAnimTip_.Get()) {
    tip->SetActive(false);
  }
}

}  // namespace drovelGame
