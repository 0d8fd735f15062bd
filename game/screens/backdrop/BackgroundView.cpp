/*
 * Puts up a backdrop made of a scroller object over a coloured image, and swaps both when the
 * background number changes. The view looks up its nodes first and only then registers the
 * mediator, because the mediator copies those references when it is built. The level and test
 * paths both end in Show, which takes a 1-based number. The mediator keeps its own handle to the
 * scroller and mirrors it into the view.
 */
#include "game/screens/backdrop/BackgroundView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Mediators.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/screens/backdrop/UIBackgroundItem.h"

#include <cstddef>
#include <string>

namespace drovelGame {

void BackgroundView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::BACKGROUND_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_LONG));
}

void BackgroundView::OnInit() {
  UIView::OnInit();
  if (engine::GameObject* root = Root()) {
    if (engine::Transform* tran = root->transform().Find("root_uiitem"))
      rootItem = engine::RectTransform::Find(tran->gameObject());
    if (engine::Transform* tran = root->transform().Find("img_bg_0"))
      rimgBgLong = tran->gameObject().GetComponent<engine::Image>();
  }
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<BackgroundViewMediator>(Mediators::BACKGROUND, *this));
}

void BackgroundView::OnRemove() { ApplicationFacade::Instance().RemoveMediator(Mediators::BACKGROUND); }

BackgroundViewMediator::BackgroundViewMediator(std::string name, BackgroundView& view)
    : BackgroundMediatorBase(std::move(name), false),
      view_(&view),
      viewLife_(view.life_),
      rootItem_(view.rootItem),
      rimgBgLong_(view.rimgBgLong),
      item_(view.item) {}

void BackgroundViewMediator::ShowLevel() {
  const int number = LevelBackground(static_cast<int>(BG_COLORS.size()));
  // An unchanged number is skipped, so the running scroller keeps its layer positions instead of
  // starting over.
  if (number != _curID) Show(number);
}

void BackgroundViewMediator::ShowTest(int index) {
  if (index < 0 || index >= static_cast<int>(BG_COLORS.size())) {
    engine::log::Warn("BG_CHANGE_TEST index is out of range:{}", index);
    return;
  }
  // Index 0 shows background 1 and index 5 background 6. Unlike ShowLevel, this rebuilds the
  // scroller even when that background is already up.
  Show(index + 1);
}

void BackgroundViewMediator::OnZoomed() {
  if (UIBackgroundItem* scroller = item_.Get()) scroller->Play();
}

engine::RectTransform* BackgroundViewMediator::ZoomLayer() const { return rootItem_.Get(); }

void BackgroundViewMediator::Show(int number) {
  _curID = number;
  if (UIBackgroundItem* old = item_.Get()) old->SetDestroy();
  // Cleared before the new scroller is made, so a failed instantiation leaves no handle to the one
  // just destroyed.
  item_ = nullptr;
  engine::RectTransform* parent = rootItem_.Get();
  engine::World* world = engine::World::Current();
  if (parent && world) {
    // A missing template is logged by the instantiation and leaves no scroller.
    if (engine::GameObject* scroller =
            world->Instantiate(ResPath::BACKGROUND_ITEM + std::to_string(number), &parent->transform())) {
      item_ = scroller->GetComponent<UIBackgroundItem>();
      if (UIBackgroundItem* shown = item_.Get()) shown->Play();
    }
  } else {
    engine::log::Warn("BackgroundView root_uiitem is null:{}", number);
  }
  // view_ is a raw pointer, so the life token is tested before it is followed.
  if (!viewLife_.expired()) view_->item = item_;
  // Number 1 reads entry 0, so `number` must lie between 1 and the size of BG_COLORS.
  if (engine::Image* colour = rimgBgLong_.Get()) colour->SetColor(BG_COLORS[static_cast<std::size_t>(number - 1)]);
}

}  // namespace drovelGame
