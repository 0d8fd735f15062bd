/*
 * Runs a freshly made command for each notification whose name is bound. Registering adds one
 * observer to the view, and that observer leads back to ExecuteCommand, which looks the factory up
 * by name at delivery time.
 */
#include "engine/mvc/Controller.h"

#include "engine/mvc/View.h"

#include <utility>

namespace engine::mvc {

Controller::Controller(View& view, Facade& facade) : view_(view), facade_(facade) {}

void Controller::RegisterCommand(const std::string& name, Factory factory) {
  auto found = bindings_.find(name);
  if (found != bindings_.end()) {
    found->second.factory = std::move(factory);
    return;
  }
  // The observer holds a raw this, so the controller must stay at its address while bound.
  auto observer = view_.AddObserver(name, [this](const Notification& notification) { ExecuteCommand(notification); });
  bindings_.emplace(name, Binding{std::move(factory), std::move(observer)});
}

bool Controller::HasCommand(const std::string& name) const { return bindings_.contains(name); }

void Controller::RemoveCommand(const std::string& name) {
  auto found = bindings_.find(name);
  if (found == bindings_.end()) return;
  view_.RemoveObserver(name, found->second.observer);
  bindings_.erase(found);
}

void Controller::ExecuteCommand(const Notification& notification) const {
  auto found = bindings_.find(notification.GetName());
  if (found == bindings_.end()) return;
  // The binding is not read after this call, so Execute may rebind or remove its own name.
  std::unique_ptr<Command> command = found->second.factory();
  if (!command) return;
  command->facade_ = &facade_;
  command->Execute(notification);
}

}  // namespace engine::mvc
