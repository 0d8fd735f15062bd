/*
 * Delivers notifications to the observers listed under their name, and ties mediators to that same
 * mechanism. Registering a mediator adds one observer per distinct interest, whose callback
 * forwards to the mediator; removing it takes exactly those observers out again. A send walks a
 * copy of the list, so changes made by handlers affect later sends, except that a detached
 * observer falls silent at once.
 */
#include "engine/mvc/View.h"

#include <algorithm>

namespace engine::mvc {

std::shared_ptr<Observer> View::AddObserver(const std::string& name, Observer::Callback callback) {
  auto observer = std::make_shared<Observer>(std::move(callback));
  observers_[name].push_back(observer);
  return observer;
}

void View::RemoveObserver(const std::string& name, const std::shared_ptr<Observer>& observer) {
  // Detaching comes before the lookup because a running send may still hold this observer in its
  // copy, even when the name's list is already gone.
  observer->Detach();
  auto found = observers_.find(name);
  if (found == observers_.end()) return;
  std::erase(found->second, observer);
  if (found->second.empty()) observers_.erase(found);
}

void View::NotifyObservers(const Notification& notification) const {
  auto found = observers_.find(notification.GetName());
  if (found == observers_.end()) return;
  // Handlers may register and remove observers, even send again: the copy keeps this send's
  // list and keeps every observer on it (and the mediator it calls) alive until the send ends.
  const std::vector<std::shared_ptr<Observer>> snapshot = found->second;
  for (const auto& observer : snapshot) observer->Notify(notification);
}

bool View::RegisterMediator(std::shared_ptr<Mediator> mediator) {
  if (mediators_.contains(mediator->GetMediatorName())) return false;
  Registration registration{mediator, {}};
  for (const std::string& name : mediator->ListNotificationInterests()) {
    // A name listed twice is still delivered once.
    const bool listed =
        std::ranges::any_of(registration.observers, [&](const auto& entry) { return entry.first == name; });
    if (listed) continue;
    // The callback shares ownership of the mediator, so a copied observer list keeps it alive even
    // if a handler removes it mid-send.
    auto observer =
        AddObserver(name, [mediator](const Notification& notification) { mediator->HandleNotification(notification); });
    registration.observers.emplace_back(name, std::move(observer));
  }
  mediators_.emplace(mediator->GetMediatorName(), std::move(registration));
  return true;
}

Mediator* View::RetrieveMediator(const std::string& name) const {
  auto found = mediators_.find(name);
  return found == mediators_.end() ? nullptr : found->second.mediator.get();
}

bool View::HasMediator(const std::string& name) const { return mediators_.contains(name); }

std::shared_ptr<Mediator> View::RemoveMediator(const std::string& name) {
  auto found = mediators_.find(name);
  if (found == mediators_.end()) return nullptr;
  // The entry is moved out and erased first, so the name is free again and the local keeps the
  // mediator alive while its observers are detached.
  Registration registration = std::move(found->second);
  mediators_.erase(found);
  for (const auto& [interest, observer] : registration.observers) RemoveObserver(interest, observer);
  return registration.mediator;
}

}  // namespace engine::mvc
