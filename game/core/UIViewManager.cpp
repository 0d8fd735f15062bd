#include "game/core/UIViewManager.h"

#include "engine/core/Log.h"
#include "game/core/ApplicationFacade.h"

#include <utility>

namespace drovelGame {

UIViewManager::UIViewManager() : _facade(ApplicationFacade::Instance()) {}

void UIViewManager::RegisterView(const std::string& name, std::unique_ptr<UIView> view) {
  if (_viewDic.contains(name)) {
    engine::log::Warn("View register is contain:{}", name);
    return;
  }
  if (!view) return;
  view->OnRegister();
  _viewDic.emplace(name, std::move(view));
}

void UIViewManager::ShowView(const std::string& name, Callback callback) { Show(name, std::move(callback)); }

void UIViewManager::ShowView(const std::string& name, const std::string& notification, engine::mvc::Body body,
                             Callback callback) {
  Show(name, std::move(callback));
  _facade.SendNotification(notification, std::move(body));
}

void UIViewManager::HideView(const std::string& name, Callback callback) { Hide(name, std::move(callback)); }

void UIViewManager::HideView(const std::string& name, const std::string& notification, Callback callback) {
  Hide(name, std::move(callback));
  _facade.SendNotification(notification);
}

void UIViewManager::Show(const std::string& name, Callback callback) {
  if (UIView* view = FindView(name, "ShowView is null:")) view->OnShow(std::move(callback));
}

void UIViewManager::Hide(const std::string& name, Callback callback) {
  if (UIView* view = FindView(name, "HideView is null:")) view->OnHide(std::move(callback));
}

UIView* UIViewManager::FindView(const std::string& name, const char* missingLog) const {
  auto found = _viewDic.find(name);
  if (found == _viewDic.end()) {
    engine::log::Warn("{}{}", missingLog, name);
    return nullptr;
  }
  return found->second.get();
}

}  // namespace drovelGame
