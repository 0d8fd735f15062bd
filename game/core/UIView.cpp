#include "game/core/UIView.h"

namespace drovelGame {

void UIView::OnShow(Callback callback) {
  (void)callback;
  if (!_IsLoad) OnLoad();
  if (!_IsInit) OnInit();
  if (!_IsShow) _IsShow = true;
}

void UIView::OnHide(Callback callback) {
  (void)callback;
  if (_IsShow) _IsShow = false;
}

}  // namespace drovelGame
