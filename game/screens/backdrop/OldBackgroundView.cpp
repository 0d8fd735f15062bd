/*
 * Shows one still texture as the backdrop and swaps it in place when the level's background
 * changes. The view finds its layer, takes the raw image from it and then registers a mediator
 * that copies both references, so the lookups have to come first. The mediator goes under the same
 * BACKGROUND name that BackgroundView uses, and OnRemove removes it by that name.
 */
#include "game/screens/backdrop/OldBackgroundView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Mediators.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"

#include <cstddef>
#include <memory>
#include <string>

namespace drovelGame {

void OldBackgroundView::OnLoad() {
  UIView::OnLoad();
  CreateView(ResPath::OLDBACKGROUND_VIEW, UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_LONG));
}

void OldBackgroundView::OnInit() {
  UIView::OnInit();
  if (engine::GameObject* root = Root()) {
    for (std::size_t i = 0; i < TranBgs.size(); ++i) {
      if (engine::Transform* bg = root->transform().Find("TranBg" + std::to_string(i))) {
        TranBgs[i] = engine::RectTransform::Find(bg->gameObject());
      }
    }
    // The picture sits on the first layer itself. If that node was not found, RImgBg stays empty
    // and ShowTexture warns instead of drawing.
    if (engine::RectTransform* first = TranBgs[0].Get()) RImgBg = first->gameObject().GetComponent<engine::RawImage>();
  }
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<OldBackgroundViewMediator>(Mediators::BACKGROUND, *this));
}

void OldBackgroundView::OnRemove() { ApplicationFacade::Instance().RemoveMediator(Mediators::BACKGROUND); }

OldBackgroundViewMediator::OldBackgroundViewMediator(std::string name, const OldBackgroundView& view)
    : BackgroundMediatorBase(std::move(name), true), tranBgs_(view.TranBgs), rImgBg_(view.RImgBg) {}

void OldBackgroundViewMediator::OnBgInit() {
  // _curID is the index of the layer to zoom here, not the number of the background shown as in
  // BackgroundViewMediator.
  _curID = 0;
  ChangeToLevel();
}

void OldBackgroundViewMediator::ShowLevel() {
  // LevelBackground counts from 1 and the texture list from 0, so background 1 loads entry 0.
  ShowTexture(LevelBackground(static_cast<int>(ResPath::BACKGROUNDS.size())) - 1);
}

void OldBackgroundViewMediator::ShowTest(int index) {
  if (index < 0 || index >= static_cast<int>(ResPath::BACKGROUNDS.size())) {
    engine::log::Warn("BG_CHANGE_TEST index is out of range:{}", index);
    return;
  }
  ShowTexture(index);
}

void OldBackgroundViewMediator::ShowTexture(int index) {
  engine::RawImage* image = rImgBg_.Get();
  if (!image) {
    engine::log::Warn("OldBackgroundView RImgBg is null:{}", index);
    return;
  }
  image->SetTexture(engine::TextureLibrary::Load(ResPath::BACKGROUNDS[static_cast<std::size_t>(index)]));
}

engine::RectTransform* OldBackgroundViewMediator::ZoomLayer() const {
  // tranBgs_ has a single entry, so _curID must stay 0 for this read to be in range.
  return tranBgs_[static_cast<std::size_t>(_curID)].Get();
}

}  // namespace drovelGame
