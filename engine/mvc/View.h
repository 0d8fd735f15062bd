#pragma once

#include "engine/mvc/Mediator.h"
#include "engine/mvc/Notification.h"
#include "engine/mvc/Observer.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::mvc {

// The observers of each notification name, in registration order, and the mediators by name.
class View {
 public:
  std::shared_ptr<Observer> AddObserver(const std::string& name, Observer::Callback callback);
  // Detaches the observer, so a send in progress no longer reaches it.
  void RemoveObserver(const std::string& name, const std::shared_ptr<Observer>& observer);
  // Synchronous: every observer of the name registered before the call runs before it returns.
  void NotifyObservers(const Notification& notification) const;

  // Observes each listed name; false, keeping the first, when the mediator's name is taken.
  bool RegisterMediator(std::shared_ptr<Mediator> mediator);
  Mediator* RetrieveMediator(const std::string& name) const;
  bool HasMediator(const std::string& name) const;
  // Stops its observers; null when the name is unknown.
  std::shared_ptr<Mediator> RemoveMediator(const std::string& name);

 private:
  struct Registration {
    std::shared_ptr<Mediator> mediator;
    std::vector<std::pair<std::string, std::shared_ptr<Observer>>> observers;
  };

  std::unordered_map<std::string, std::vector<std::shared_ptr<Observer>>> observers_;
  std::unordered_map<std::string, Registration> mediators_;
};

}  // namespace engine::mvc
